// The Office link through real COM: fake Word and Excel registered in COM's
// running-object table, reached with GetActiveObject and called through
// IDispatch by the link components.
#include "FakeComServer.h"
#include "delivery/CallReports.h"
#include "delivery/DeliveryRefusal.h"
#include "delivery/ExcelDelivery.h"
#include "delivery/WordDelivery.h"
#include "platform/automation/com/ComApartment.h"
#include "platform/automation/com/ComRunningObjects.h"
#include "platform/office/com/ComSpreadsheet.h"
#include "platform/office/com/ComWordProcessor.h"
#include "platform/runtime/OleErrors.h"
#include "shell/ModuleState.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Kind = testing::FakeOfficeServer::Kind;
using Strings = std::vector<std::string>;

// An argument left out travels as an error variant holding DISP_E_PARAMNOTFOUND. This must stay
// above kWordQuit, whose initializer reads it, since constants of one file are initialized in
// their order here.
const std::string kOmitted = "error:0x80020004";
// Word's Quit is sent with its three optional arguments marked as omitted, whereas Excel's goes
// without arguments.
const std::string kWordQuit = "Application.Quit method lcid=0x0 args=[" + kOmitted + "," + kOmitted + "," + kOmitted +
                              "] named=[] result=no";

// Gives a test a COM apartment, the link's entries in the running-object table and, once Serve is
// called, a fake office. The test sets up the fake's behaviour through state and afterwards reads
// what reached it from state and journal. Without Serve no office is running.
class ComLink : public ::testing::Test {
protected:
    // The apartment was made with the fixture, so its status is checked first; a failed assertion
    // here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(automation::Succeeded(m_apartment.Status()));
        automation::RegisterComApplications(automation::RunningObjectTable::Instance());
    }
    // The table outlives the fixture, so the entries are taken out again before the apartment
    // goes.
    void TearDown() override { automation::RevokeComApplications(automation::RunningObjectTable::Instance()); }

    // Must come before the link attaches. The fake shares state and journal with the fixture, so
    // both can be read after it has gone.
    void Serve(Kind kind)
    {
        m_server = std::make_unique<testing::FakeOfficeServer>(kind, state, journal);
        ASSERT_EQ(m_server->RegistrationResult(), S_OK);
    }
    void StopServing() { m_server.reset(); }

    std::shared_ptr<testing::FakeOfficeState> state = std::make_shared<testing::FakeOfficeState>();
    std::shared_ptr<testing::ComJournal> journal = std::make_shared<testing::ComJournal>();
    testing::ScriptedDialogs dialogs;

private:
    // Declared before m_server and therefore destroyed after it: the fake goes while the apartment
    // still exists.
    automation::ComApartment m_apartment;
    std::unique_ptr<testing::FakeOfficeServer> m_server;
};

// One calling sequence of the Word link and what reaches Word, call by call.
struct WordSequence {
    const char* name;
    // The value of Word's ReplaceSelection option before the run; replaceSelectionAfter is what it
    // must be at the end.
    bool replaceSelectionBefore;
    std::function<void(ComWordProcessor&)> run;
    // Only the calls that run itself causes; the test adds the subscription before them and the
    // quit and unsubscription after them.
    Strings expected;
    bool replaceSelectionAfter;
};

class ComWordSequences : public ComLink, public ::testing::WithParamInterface<WordSequence> {};

// Compares the whole journal, so an extra, missing or reordered call fails the test as much as a
// wrong argument does.
TEST_P(ComWordSequences, ArriveAsTheyWereCalled)
{
    Serve(Kind::Word);
    state->replaceSelection = GetParam().replaceSelectionBefore;
    {
        // The block ends the link object's life before the journal is read, so a reference it
        // still held would have been given back by then.
        ComWordProcessor word;
        word.Attach();
        GetParam().run(word);
        word.AskToQuitAndRelease();
    }
    Strings expected{"Application.Advise"};
    expected.insert(expected.end(), GetParam().expected.begin(), GetParam().expected.end());
    expected.insert(expected.end(), {kWordQuit, "Application.Unadvise"});
    EXPECT_EQ(journal->calls, expected);
    EXPECT_EQ(state->replaceSelection, GetParam().replaceSelectionAfter);
    EXPECT_TRUE(state->quit);
    EXPECT_TRUE(dialogs.messages.empty());
    // Only the registered application is left: every object obtained was released.
    EXPECT_EQ(journal->liveObjects, 1);
}

// A journal line gives the object and member, the kind of call, the locale, the arguments, the ids
// of named arguments and whether the caller asked for a result.
const std::string kGetSelection = "Application.Selection get lcid=0x0 args=[] named=[] result=yes";
const std::string kGetOptions = "Application.Options get lcid=0x0 args=[] named=[] result=yes";
const std::string kGetReplace = "Options.ReplaceSelection get lcid=0x0 args=[] named=[] result=yes";

// The number after bstr counts UTF-16 units, so the first phrase has 36 although its UTF-8 form is
// longer. Turning the option on fetches Options twice, once to read the value and once to write
// it; if it is on already, the write and the second fetch are left out. In named=[-3] the number
// is COM's id for the value of a property put. An empty text is still typed, as a string of length
// zero.
INSTANTIATE_TEST_SUITE_P(
    Word, ComWordSequences,
    ::testing::Values(
        WordSequence{"TypeText",
                     false,
                     [](ComWordProcessor& w) { w.TypeText("1 234,50 руб. (Одна тысяча, 50 коп.)"); },
                     {kGetSelection,
                      "Selection.TypeText method lcid=0x0 args=[bstr(36):1 234,50 руб. (Одна тысяча, 50 коп.)] "
                      "named=[] result=no"},
                     false},
        WordSequence{"CutSelection",
                     false,
                     [](ComWordProcessor& w) { w.CutSelection(); },
                     {kGetSelection, "Selection.Cut method lcid=0x0 args=[] named=[] result=no"},
                     false},
        WordSequence{"ReplaceSelectionOffIsTurnedOn",
                     false,
                     [](ComWordProcessor& w) { w.MakeTypingReplaceSelection(); },
                     {kGetOptions, kGetReplace, kGetOptions,
                      "Options.ReplaceSelection put lcid=0x0 args=[bool:-1] named=[-3] result=no"},
                     true},
        WordSequence{"ReplaceSelectionOnIsLeftAlone",
                     true,
                     [](ComWordProcessor& w) { w.MakeTypingReplaceSelection(); },
                     {kGetOptions, kGetReplace},
                     true},
        WordSequence{"EmptyTextIsAnEmptyBstr",
                     false,
                     [](ComWordProcessor& w) { w.TypeText(""); },
                     {kGetSelection, "Selection.TypeText method lcid=0x0 args=[bstr(0):] named=[] result=no"},
                     false}),
    [](const ::testing::TestParamInfo<WordSequence>& info) { return std::string(info.param.name); });

// WriteActiveCell is called without Attach and connects by itself, as the leading Advise shows.
// The put alone goes out with locale 0x800, the system default, while the other calls carry 0.
TEST_F(ComLink, ExcelCellIsWrittenByDispatchId264InTheSystemLocale)
{
    Serve(Kind::Excel);
    {
        ComSpreadsheet excel;
        excel.WriteActiveCell("итого 1 456,71 руб.");
        excel.AskToQuitAndRelease();
    }
    EXPECT_EQ(journal->calls,
              (Strings{"Application.Advise", "Application.ActiveCell get lcid=0x0 args=[] named=[] result=yes",
                       "Range.FormulaR1C1 put lcid=0x800 args=[bstr(19):итого 1 456,71 руб.] named=[-3] result=no",
                       "Application.Quit method lcid=0x0 args=[] named=[] result=no", "Application.Unadvise"}));
    EXPECT_EQ(state->formula, u"итого 1 456,71 руб.");
    EXPECT_EQ(journal->liveObjects, 1);
}

// Serve is not called, so Attach reports that Word is not running by its return value, while
// TypeText, which would attach by itself, throws with COM's code.
TEST_F(ComLink, NothingRegisteredIsUnavailableAndNothingIsQuit)
{
    ComWordProcessor word;
    EXPECT_EQ(word.Attach(), AttachFailure::NotRunning);
    EXPECT_FALSE(word.IsAttached());
    try {
        word.TypeText("x");
        FAIL() << "TypeText went on without Word";
    } catch (const EOleSysError& error) {
        EXPECT_EQ(error.ErrorCode(), static_cast<int32_t>(MK_E_UNAVAILABLE));
    }
}

TEST_F(ComLink, RevokedServerIsUnavailable)
{
    Serve(Kind::Excel);
    StopServing();
    ComSpreadsheet excel;
    EXPECT_EQ(excel.Attach(), AttachFailure::NotRunning);
    // With the server gone even the application object has been released, hence 0 here where tests
    // with a running server expect 1.
    EXPECT_EQ(journal->liveObjects, 0);
}

// DeliverToWord turns the failed attachment into one message and a result; nothing is thrown,
// unlike a direct TypeText.
TEST_F(ComLink, WordDeliveryWithoutWordShowsTheMessage)
{
    UMainState module;
    module.ResultText = "1 234,50 руб.";
    module.RublesText = "1234";
    ComWordProcessor word;
    RecordingWindowServices windows;
    // The last value in the braces is the id of the program's own window.
    EXPECT_EQ(DeliverToWord({dialogs, word, windows, 1}, module.ResultText), DeliveryResult::AttachFailed);
    EXPECT_EQ(dialogs.messages, (std::vector<testing::ScriptedDialogs::Message>{
                                    {"Нет загруженного документа MS Word.", "Ошибка", MessageIcon::Error}}));
}

TEST_F(ComLink, WordDeliveryTypesThePhraseAndQuits)
{
    Serve(Kind::Word);
    UMainState module;
    module.ResultText = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
    ComWordProcessor word;
    RecordingWindowServices windows;
    EXPECT_EQ(DeliverToWord({dialogs, word, windows, 1}, module.ResultText), DeliveryResult::Completed);
    EXPECT_EQ(state->typed, u"1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)");
    EXPECT_TRUE(state->replaceSelection);
    EXPECT_TRUE(state->quit);
    // The link object is still in scope here, so the count of one shows that the delivery itself
    // made it let go of Word.
    EXPECT_EQ(journal->liveObjects, 1);
}

// A checked call that Word refuses, or answers without an object: reported,
// raised, and Word is still asked to quit.
struct CheckedFailure {
    const char* name;
    // Serves both as the key that makes the fake fail and as the text the report must contain.
    std::string call;
    // When true, the fake reports success but hands out no object, which is a different failure
    // from an error code.
    bool missing;
    std::string caption;
};

class ComCheckedFailures : public ComLink, public ::testing::WithParamInterface<CheckedFailure> {};

// The user sees exactly one message before the exception leaves DeliverToWord. Nothing has been
// typed by then, as the calls tested here come before the typing.
TEST_P(ComCheckedFailures, AreReportedAndTheDeliveryStillQuits)
{
    Serve(Kind::Word);
    if (GetParam().missing)
        state->missing.push_back(GetParam().call);
    else
        state->failures[GetParam().call] = E_FAIL;
    UMainState module;
    module.ResultText = "1,00 руб.";
    ComWordProcessor word;
    RecordingWindowServices windows;
    EXPECT_THROW(DeliverToWord({dialogs, word, windows, 1}, module.ResultText), EOleException);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, GetParam().caption);
    EXPECT_NE(dialogs.messages[0].text.find(GetParam().call), std::string::npos) << dialogs.messages[0].text;
    EXPECT_TRUE(state->typed.empty());
    EXPECT_TRUE(state->quit);
    EXPECT_EQ(journal->liveObjects, 1);
}

// The caption tells the two kinds apart: HRCHECK for a call that returned an error, _ASSERTE for
// one that succeeded without giving an object. The key Options.ReplaceSelection, without an equals
// sign, means reading the option.
INSTANTIATE_TEST_SUITE_P(
    Word, ComCheckedFailures,
    ::testing::Values(CheckedFailure{"OptionsFails", "Application.Options", false, "HRCHECK: "},
                      CheckedFailure{"ReplaceSelectionReadFails", "Options.ReplaceSelection", false, "HRCHECK: "},
                      CheckedFailure{"SelectionFails", "Application.Selection", false, "HRCHECK: "},
                      CheckedFailure{"SelectionMissing", "Application.Selection", true, "_ASSERTE: "}),
    [](const ::testing::TestParamInfo<CheckedFailure>& info) { return std::string(info.param.name); });

// Word's own words about a failed call (EXCEPINFO) are in the report, and
// the next failure without any says only its own.
TEST_F(ComLink, FailedCallReportGivesWhatWordSaid)
{
    Serve(Kind::Word);
    state->failures["Application.Selection"] = DISP_E_EXCEPTION;
    state->exceptionSource = u"Microsoft Word";
    state->exceptionDescription = u"Документ защищён от изменений.";
    ComWordProcessor word;
    // TypeText hands its outcome to RaiseUnlessDone, which shows the report through dialogs and
    // raises.
    EXPECT_THROW(RaiseUnlessDone(dialogs, word.TypeText("1,00 руб.")), EOleException);
    // The source and description stay set in state, so the second report must leave them out
    // because this code brings no exception details, not because there are none to find.
    state->failures["Application.Selection"] = E_FAIL;
    EXPECT_THROW(RaiseUnlessDone(dialogs, word.TypeText("1,00 руб.")), EOleException);
    word.AskToQuitAndRelease();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Вызов Application.Selection не удался: 0x80020009 (-2147352567), Исключение. "
              "Microsoft Word: Документ защищён от изменений.");
    EXPECT_EQ(dialogs.messages[1].text,
              "Вызов Application.Selection не удался: 0x80004005 (-2147467259), Неопознанная ошибка");
}

// An unchecked call the user gave up while the office kept it waiting is
// reported and ends the delivery, which still lets the office go.
struct GivenUpCall {
    const char* name;
    Kind kind;
    const char* call;
    // The key in the fake's failures. A property put is marked by an equals sign at the end, so it
    // can fail while reading the same property works; for a method the key equals call.
    const char* failureKey;
    HRESULT code;
};

class ComGivenUpCalls : public ComLink, public ::testing::WithParamInterface<GivenUpCall> {};

// These calls are not checked for ordinary errors, yet the codes used here take the path of a
// checked call: a message, then EOleException. Another error from the same write gives
// EDeliveryFailed and no message, as ComFailedWrites shows.
TEST_P(ComGivenUpCalls, AreReportedThoughUnchecked)
{
    const GivenUpCall& given = GetParam();
    Serve(given.kind);
    state->failures[given.failureKey] = given.code;
    UMainState module;
    module.ResultText = "1,00 руб.";
    RecordingWindowServices windows;
    if (given.kind == Kind::Word) {
        ComWordProcessor word;
        EXPECT_THROW(DeliverToWord({dialogs, word, windows, 1}, module.ResultText), EOleException);
    } else {
        ComSpreadsheet excel;
        EXPECT_THROW(DeliverToExcel({dialogs, excel, windows, 1}, module.ResultText), EOleException);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "HRCHECK: ");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // the code and its text after it are left open.
    EXPECT_EQ(dialogs.messages[0].text.rfind("Вызов " + std::string(given.call) + " не удался: ", 0), 0u)
        << dialogs.messages[0].text;
    EXPECT_TRUE(state->quit);
    EXPECT_EQ(journal->liveObjects, 1);
}

// Covers a call cancelled by the user and one the server turned away, on the typing, the option's
// put and Excel's cell write.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComGivenUpCalls,
    ::testing::Values(
        GivenUpCall{"TypeTextCancelled", Kind::Word, "Selection.TypeText", "Selection.TypeText", RPC_E_CALL_CANCELED},
        GivenUpCall{"TypeTextTurnedAway", Kind::Word, "Selection.TypeText", "Selection.TypeText",
                    RPC_E_CALL_REJECTED},
        GivenUpCall{"ReplaceSelectionCancelled", Kind::Word, "Options.ReplaceSelection",
                    "Options.ReplaceSelection=", RPC_E_CALL_CANCELED},
        GivenUpCall{"FormulaCancelled", Kind::Excel, "Range.FormulaR1C1", "Range.FormulaR1C1=", RPC_E_CALL_CANCELED}),
    [](const ::testing::TestParamInfo<GivenUpCall>& info) { return std::string(info.param.name); });

// A write that Word or Excel fails for a reason other than a refusal comes
// back as the failed write, its text naming the call, the code and what the
// server said; the office is let go as after any error (a failed quit goes
// unreported), and Excel's window is still closed.
struct FailedWrite {
    const char* name;
    Kind kind;
    const char* failureKey;
    HRESULT code;
    // What the server says about the failure; empty for codes that come without exception details.
    std::u16string said;
    std::string text;
};

class ComFailedWrites : public ComLink, public ::testing::WithParamInterface<FailedWrite> {};

// The quit is made to fail as well, to show that this second error neither replaces the first nor
// brings up a message.
TEST_P(ComFailedWrites, AreRaisedWithTheServersWords)
{
    const FailedWrite& failed = GetParam();
    Serve(failed.kind);
    state->failures[failed.failureKey] = failed.code;
    state->failures["Application.Quit"] = E_FAIL;
    if (!failed.said.empty()) {
        state->exceptionSource = failed.kind == Kind::Word ? u"Microsoft Word" : u"Microsoft Excel";
        state->exceptionDescription = failed.said;
    }
    // The window handle that the fake Excel gives out, matching an entry in the window list below.
    state->window = 0x2A0B4;
    UMainState module;
    module.ResultText = "1,00 руб.";
    RecordingWindowServices windows({{1, "Velmora"}, {0x2A0B4, "Microsoft Excel"}});
    try {
        if (failed.kind == Kind::Word) {
            ComWordProcessor word;
            DeliverToWord({dialogs, word, windows, 1}, module.ResultText);
        } else {
            ComSpreadsheet excel;
            DeliverToExcel({dialogs, excel, windows, 1}, module.ResultText);
        }
        // Reached only if the delivery returned normally; an exception of another type passes the
        // handler below and fails the test too.
        ADD_FAILURE() << "the failed write was not raised";
    } catch (const EDeliveryFailed& failure) {
        EXPECT_EQ(failure.what(), failed.text);
        EXPECT_EQ(failure.ErrorCode(), static_cast<int32_t>(failed.code));
    }
    // The failure travels in the exception alone, so its text is all a caller has to show.
    EXPECT_TRUE(dialogs.messages.empty());
    // The fake notes that it was asked to quit even though it answers with an error.
    EXPECT_TRUE(state->quit);
    EXPECT_EQ(journal->liveObjects, 1);
    // Excel's window is asked to close although both the write and the quit failed.
    if (failed.kind == Kind::Excel) {
        EXPECT_EQ(windows.closeRequests, std::vector<WindowId>{0x2A0B4});
    }
}

// With exception details, the server's name and words follow the system's text for the code. The
// last code has no system text, so the message ends with the numbers: 0x800A03EC less 2^32 is
// -2146827284.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComFailedWrites,
    ::testing::Values(
        FailedWrite{"TypeTextException", Kind::Word, "Selection.TypeText", DISP_E_EXCEPTION, u"Команда недоступна.",
                    "Вызов Selection.TypeText не удался: 0x80020009 (-2147352567), Исключение. "
                    "Microsoft Word: Команда недоступна."},
        FailedWrite{"TypeTextFails", Kind::Word, "Selection.TypeText", E_FAIL, u"",
                    "Вызов Selection.TypeText не удался: 0x80004005 (-2147467259), Неопознанная ошибка"},
        FailedWrite{"FormulaFails", Kind::Excel, "Range.FormulaR1C1=", E_FAIL, u"",
                    "Вызов Range.FormulaR1C1 не удался: 0x80004005 (-2147467259), Неопознанная ошибка"},
        FailedWrite{"FormulaException", Kind::Excel, "Range.FormulaR1C1=", DISP_E_EXCEPTION, u"Лист защищён.",
                    "Вызов Range.FormulaR1C1 не удался: 0x80020009 (-2147352567), Исключение. "
                    "Microsoft Excel: Лист защищён."},
        FailedWrite{"FormulaExcelsOwnCode", Kind::Excel, "Range.FormulaR1C1=", static_cast<HRESULT>(0x800A03EC), u"",
                    "Вызов Range.FormulaR1C1 не удался: 0x800A03EC (-2146827284)"}),
    [](const ::testing::TestParamInfo<FailedWrite>& info) { return std::string(info.param.name); });

// A write Excel refuses as it refuses the user's typing there (a locked cell
// of a protected sheet) comes back across COM as the refusal with its message.
TEST_F(ComLink, ALockedCellRefusesTheWrite)
{
    Serve(Kind::Excel);
    state->failures["Range.FormulaR1C1="] = E_ACCESSDENIED;
    UMainState module;
    module.ResultText = "1,00 руб.";
    ComSpreadsheet excel;
    RecordingWindowServices windows;
    try {
        DeliverToExcel({dialogs, excel, windows, 1}, module.ResultText);
        ADD_FAILURE() << "the refusal was not raised";
    } catch (const EDeliveryRefused& refusal) {
        EXPECT_EQ(refusal.what(), std::string(RefusalMessage(Refusal::ProtectedCell)));
    }
    EXPECT_TRUE(state->formula.empty());
}

// Excel's Application.Hwnd, read across COM before the quit, names the one
// window the closing step closes; a window of another program is left.
TEST_F(ComLink, TheClosingStepClosesTheWindowExcelNames)
{
    Serve(Kind::Excel);
    state->window = 0x2A0B4;
    UMainState module;
    module.ResultText = "1,00 руб.";
    ComSpreadsheet excel;
    RecordingWindowServices windows({{1, "Velmora"}, {3, "Безымянный - Блокнот"}, {0x2A0B4, "Microsoft Excel"}});
    EXPECT_EQ(DeliverToExcel({dialogs, excel, windows, 1}, module.ResultText), DeliveryResult::Completed);
    EXPECT_EQ(state->formula, u"1,00 руб.");
    // The program's own window is lowered, not closed.
    EXPECT_EQ(windows.lowered, std::vector<WindowId>{1});
    EXPECT_EQ(windows.closeRequests, std::vector<WindowId>{0x2A0B4});
    // Excel's window is only asked to close; the list of windows closed outright stays empty.
    EXPECT_TRUE(windows.closed.empty());
}

}  // namespace
}  // namespace velmora

/*
 * Drives the Word and Excel links against in-process fakes and checks what reached the fake, what
 * was raised and what was shown. A link is not handed its fake but finds it on attaching, so a
 * test that needs a running office constructs the fake first. The fake keeps a journal of events
 * and a list of calls, and its failure tables are filled before the link is used. The first tests
 * cover attaching, quitting and letting go; the later ones pass call outcomes through
 * RaiseUnlessDone, which shows a box and then throws. The text built for a failed call is also
 * checked by itself.
 */
#include "delivery/CallReports.h"
#include "platform/automation/RunningObjectTable.h"
#include "platform/automation/ServerException.h"
#include "platform/office/com/ComCallOutcomes.h"
#include "platform/office/com/ComSpreadsheet.h"
#include "platform/office/com/ComWordProcessor.h"
#include "platform/runtime/OleErrors.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/office/FakeExcel.h"
#include "tests/support/office/FakeWord.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using automation::HResult;
using automation::Variant;
using testing::FakeExcel;
using testing::FakeWord;
using testing::ScriptedDialogs;
using Strings = std::vector<std::string>;

// One way for attaching to go wrong: arrange changes the fake before Attach runs, and failure is
// the reason Attach must then return.
struct AttachCase {
    const char* name;
    std::function<void(FakeWord&)> arrange;
    AttachFailure failure;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const AttachCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordAttachFailure : public ::testing::TestWithParam<AttachCase> {};

TEST_P(WordAttachFailure, SaysWhyAndHoldsNothing)
{
    FakeWord word;
    GetParam().arrange(word);
    ComWordProcessor Word1;
    EXPECT_EQ(Word1.Attach(), GetParam().failure);
    EXPECT_FALSE(Word1.IsAttached());
    // Asking to quit after a failed attach must do nothing, so Word's quit count stays at zero.
    Word1.AskToQuitAndRelease();
    EXPECT_EQ(word.quits, 0);
    // A count of one means that only the fake's own reference is left. This matters when attaching
    // fails late, as in EventsRefused, where a link could still keep the application it had
    // obtained.
    EXPECT_EQ(word.application.use_count(), 1);
}

// Only three codes have a reason of their own: kTimedOut, kNoObject and kCannotMake. The other
// failures here, whether from the table, the interface query or the event subscription, are
// reported as NotRunning.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordAttachFailure,
    ::testing::Values(AttachCase{"NotRunning", [](FakeWord& w) { w.running = false; }, AttachFailure::NotRunning},
                      AttachCase{"TableFails", [](FakeWord& w) { w.attachResult = automation::kDisconnected; },
                                 AttachFailure::NotRunning},
                      AttachCase{"NoApplicationInterface",
                                 [](FakeWord& w) { w.queryInterfaceResult = automation::kNoInterface; },
                                 AttachFailure::NotRunning},
                      AttachCase{"EventsRefused", [](FakeWord& w) { w.subscribeResult = automation::kFail; },
                                 AttachFailure::NotRunning},
                      AttachCase{"NoAnswerInTime", [](FakeWord& w) { w.attachResult = automation::kTimedOut; },
                                 AttachFailure::OfficeDoesNotAnswer},
                      AttachCase{"NoDocumentOfTheKind", [](FakeWord& w) { w.attachResult = automation::kNoObject; },
                                 AttachFailure::NoDocumentOfKind},
                      AttachCase{"NoFolderForThePipes", [](FakeWord& w) { w.attachResult = automation::kCannotMake; },
                                 AttachFailure::NoPipeFolder}),
    [](const auto& info) { return std::string(info.param.name); });

// No FakeWord is constructed here, so the lookup itself finds nothing, unlike the NotRunning case
// above, where a fake exists with running set to false.
TEST(WordLink, NothingRegisteredIsNotRunning)
{
    ComWordProcessor Word1;
    EXPECT_EQ(Word1.Attach(), AttachFailure::NotRunning);
    EXPECT_FALSE(Word1.IsAttached());
}

// An operation that must attach first and cannot raises the system error
// with the code of the failed attach.
TEST(WordLink, AnOperationThatCannotAttachRaisesTheSystemError)
{
    ScriptedDialogs dialogs;
    ComWordProcessor Word1;
    try {
        // TypeText is called without Attach, so it makes the attempt itself. That failure leaves
        // as an exception and not as a returned outcome.
        Word1.TypeText("x");
        FAIL() << "TypeText went on without Word";
    } catch (const EOleSysError& error) {
        EXPECT_EQ(error.ErrorCode(), automation::kUnavailable);
    }
}

TEST(WordLink, ConnectsOnceAndDisconnectQuitsWithThreeOmittedArguments)
{
    FakeWord word;
    ScriptedDialogs dialogs;
    ComWordProcessor Word1;
    Word1.Attach();
    // The second Attach must keep the existing connection; a second "Subscribe" in the journal
    // would mean a duplicate event subscription.
    Word1.Attach();
    EXPECT_TRUE(Word1.IsAttached());
    EXPECT_EQ(word.journal, Strings{"Subscribe"});

    Word1.AskToQuitAndRelease();
    // The order matters: Quit is sent while the link is still subscribed, and the subscription
    // ends afterwards.
    EXPECT_EQ(word.journal, (Strings{"Subscribe", "Application.Quit", "Unsubscribe"}));
    ASSERT_EQ(word.calls.size(), 1u);
    const auto& quit = word.calls[0];
    EXPECT_EQ(quit.kind, automation::InvokeKind::Method);
    ASSERT_EQ(quit.args.size(), 3u);
    // An Error variant carrying kParamNotFound is how Automation marks an optional argument as
    // omitted. Word's Quit gets three of them, whereas Excel's Quit is called with an empty
    // argument list.
    for (const Variant& arg : quit.args) {
        EXPECT_EQ(arg.type, Variant::Type::Error);
        EXPECT_EQ(arg.errorValue, automation::kParamNotFound);
    }
    EXPECT_FALSE(Word1.IsAttached());
    EXPECT_EQ(word.subscriptions, 0);
    EXPECT_EQ(word.application.use_count(), 1);

    // Once released, the link has nothing left to quit, so a repeated request leaves the count at
    // one.
    Word1.AskToQuitAndRelease();
    EXPECT_EQ(word.quits, 1);
}

TEST(WordLink, RefusedQuitIsDroppedAndWordIsLetGo)
{
    FakeWord word;
    // The failure tables are keyed by "Object.Member", the same spelling that the journal and the
    // call list use.
    word.failures["Application.Quit"] = automation::kDispException;
    ScriptedDialogs dialogs;
    ComWordProcessor Word1;
    Word1.Attach();
    // A refused Quit must neither throw nor stop the release: the link still detaches and drops
    // its subscription.
    EXPECT_NO_THROW(Word1.AskToQuitAndRelease());
    EXPECT_FALSE(Word1.IsAttached());
    EXPECT_EQ(word.subscriptions, 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(WordLink, AnOperationWhileDetachedAttachesFirst)
{
    FakeWord word;
    ScriptedDialogs dialogs;
    ComWordProcessor Word1;
    Word1.TypeText("x");
    EXPECT_TRUE(Word1.IsAttached());
    // Attaching comes first, then the selection is fetched, then the text is typed into it.
    // TypeText does not touch the replace-selection option; that is a separate operation.
    EXPECT_EQ(word.journal, (Strings{"Subscribe", "Application.Selection", "Selection.TypeText"}));
    Word1.AskToQuitAndRelease();
}

TEST(WordLink, DestroyingTheLinkLetsGoWithoutQuitting)
{
    FakeWord word;
    ScriptedDialogs dialogs;
    {
        // The inner scope makes the destructor run before the checks. Destruction drops the
        // subscription and the reference but sends no Quit, so Word stays open unless
        // AskToQuitAndRelease is called.
        ComWordProcessor Word1;
        Word1.Attach();
    }
    EXPECT_EQ(word.quits, 0);
    EXPECT_EQ(word.subscriptions, 0);
    EXPECT_EQ(word.application.use_count(), 1);
}

TEST(WordLink, TextReachesWordAsUtf16)
{
    FakeWord word;
    ScriptedDialogs dialogs;
    ComWordProcessor Word1;
    Word1.TypeText("Ноль рублей, 00 коп.");
    Word1.AskToQuitAndRelease();
    // The three calls are Application.Selection, Selection.TypeText and Application.Quit, so index
    // 1 is the typing. Attaching adds nothing to this list.
    ASSERT_EQ(word.calls.size(), 3u);
    EXPECT_EQ(word.calls[1].args.at(0).stringValue, u"Ноль рублей, 00 коп.");
}

TEST(ExcelLink, DisconnectQuitsWithoutArguments)
{
    FakeExcel excel;
    ScriptedDialogs dialogs;
    ComSpreadsheet Excel1;
    Excel1.Attach();
    Excel1.AskToQuitAndRelease();
    EXPECT_EQ(excel.journal, (Strings{"Subscribe", "Application.Quit", "Unsubscribe"}));
    EXPECT_TRUE(excel.calls.at(0).args.empty());
    EXPECT_EQ(excel.application.use_count(), 1);
}

TEST(ExcelLink, NotRunningIsSaid)
{
    FakeExcel excel;
    excel.running = false;
    ComSpreadsheet Excel1;
    EXPECT_EQ(Excel1.Attach(), AttachFailure::NotRunning);
    // Without an attached Excel there is no document window, and zero stands for that.
    EXPECT_EQ(Excel1.DocumentWindow(), 0u);
}

// The checked calls of both links: a failure code or a missing object.
enum class Operation { TypeText, TurnOnReplaceSelection, WriteActiveCell };

// One failing step of a checked operation. The member string both selects the call to break in the
// fakes and must appear in the text of the box.
struct CheckedFailure {
    const char* name;
    Operation operation;
    const char* member;
    bool missingObject;  // else fails with kDispException
    int onlyCall;        // 0: every call of the member fails
};

void PrintTo(const CheckedFailure& c, std::ostream* os)
{
    *os << c.name;
}

class CheckedCallFailure : public ::testing::TestWithParam<CheckedFailure> {};

// Both fakes get the same failure, but only the link that the operation belongs to is used. The
// other one stays detached, and its final release has nothing to do.
TEST_P(CheckedCallFailure, IsReportedThenRaised)
{
    const CheckedFailure& param = GetParam();
    FakeWord word;
    FakeExcel excel;
    // Application.Options is fetched a second time only when the option is off and has to be
    // written. With onlyCall 2 the option therefore starts off; otherwise the second call would
    // not happen and nothing would fail.
    word.replaceSelection = param.onlyCall != 2;
    for (testing::FakeOffice* office :
         {static_cast<testing::FakeOffice*>(&word), static_cast<testing::FakeOffice*>(&excel)}) {
        if (param.missingObject)
            office->missingObjects.insert(param.member);
        else
            office->failures[param.member] = automation::kDispException;
        // Zero adds no entry, so the failure then applies to each call of the member.
        if (param.onlyCall)
            office->failOnlyCall[param.member] = param.onlyCall;
    }
    ScriptedDialogs dialogs;
    ComWordProcessor Word1;
    ComSpreadsheet Excel1;
    const bool excelCall = param.operation == Operation::WriteActiveCell;
    try {
        if (excelCall)
            RaiseUnlessDone(dialogs, Excel1.WriteActiveCell("x"));
        else if (param.operation == Operation::TypeText)
            RaiseUnlessDone(dialogs, Word1.TypeText("x"));
        else
            RaiseUnlessDone(dialogs, Word1.MakeTypingReplaceSelection());
        FAIL() << "no error raised";
    } catch (const EOleException& error) {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const auto& box = dialogs.messages[0];
        EXPECT_EQ(box.icon, MessageIcon::Error);
        // The user and the caller get the same text: the box repeats the message of the exception
        // that follows it.
        EXPECT_EQ(box.text, error.Message());
        EXPECT_NE(box.text.find(param.member), std::string::npos) << box.text;
        // A missing object comes with no failure code of its own, so kFail is reported under a
        // different caption. The code is printed as hex and as the signed 32-bit value of the same
        // bits: 0x80004005 minus 2^32 is -2147467259.
        if (param.missingObject) {
            EXPECT_EQ(box.caption, "_ASSERTE: ");
            EXPECT_EQ(error.ErrorCode(), automation::kFail);
            EXPECT_NE(box.text.find("0x80004005 (-2147467259)"), std::string::npos) << box.text;
        } else {
            EXPECT_EQ(box.caption, "HRCHECK: ");
            EXPECT_EQ(error.ErrorCode(), automation::kDispException);
            EXPECT_NE(box.text.find("0x80020009 (-2147352567)"), std::string::npos) << box.text;
        }
    }
    // Nothing after the failed call.
    const auto& calls = excelCall ? excel.calls : word.calls;
    ASSERT_FALSE(calls.empty());
    // The failing call is recorded too, so it must be the last entry. This is read before the
    // releases below, which would append Application.Quit.
    EXPECT_EQ(calls.back().member, param.member);
    Word1.AskToQuitAndRelease();
    Excel1.AskToQuitAndRelease();
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CheckedCallFailure,
    ::testing::Values(
        CheckedFailure{"SelectionFails", Operation::TypeText, "Application.Selection", false, 0},
        CheckedFailure{"SelectionMissing", Operation::TypeText, "Application.Selection", true, 0},
        CheckedFailure{"OptionsFails", Operation::TurnOnReplaceSelection, "Application.Options", false, 0},
        CheckedFailure{"OptionsMissing", Operation::TurnOnReplaceSelection, "Application.Options", true, 0},
        CheckedFailure{"OptionsAgainFails", Operation::TurnOnReplaceSelection, "Application.Options", false, 2},
        CheckedFailure{"ReplaceSelectionReadFails", Operation::TurnOnReplaceSelection, "Options.ReplaceSelection",
                       false, 0},
        CheckedFailure{"ActiveCellFails", Operation::WriteActiveCell, "Application.ActiveCell", false, 0},
        CheckedFailure{"ActiveCellMissing", Operation::WriteActiveCell, "Application.ActiveCell", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs a result code with what the server said about it and the full sentence expected from the
// two.
struct FailedCallCase {
    const char* name;
    HResult code;
    automation::ServerException said;
    const char* text;
};

class CheckedCallText : public ::testing::TestWithParam<FailedCallCase> {};

TEST_P(CheckedCallText, NamesTheCallTheCodeAndWhatTheServerSaid)
{
    // The words up to the colon are added here, so CallFailureText is responsible only for what
    // follows them.
    EXPECT_EQ("Вызов Application.Selection не удался: " + CallFailureText(GetParam().code, GetParam().said),
              GetParam().text);
}

// The text grows with what is known. An unknown code gives hex and signed decimal only; a known
// one adds its description after a comma; a server's own words follow after a full stop, with
// "source: " in front when the source is named.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedCallText,
    ::testing::Values(
        FailedCallCase{"UnknownCodeGivesNumbersOnly",
                       static_cast<HResult>(0x800A1066),
                       {},
                       "Вызов Application.Selection не удался: 0x800A1066 (-2146824090)"},
        FailedCallCase{"KnownCodeIsDescribed",
                       automation::kDisconnected,
                       {},
                       "Вызов Application.Selection не удался: 0x80010108 (-2147417848), "
                       "Вызванный объект отключен от клиентов"},
        FailedCallCase{"ServerSaysWhereAndWhat",
                       automation::kDispException,
                       {"Microsoft Word", "Документ защищён от изменений."},
                       "Вызов Application.Selection не удался: 0x80020009 (-2147352567), Исключение. "
                       "Microsoft Word: Документ защищён от изменений."},
        FailedCallCase{
            "ServerSaysOnlyWhat",
            automation::kDispException,
            {"", "Нет документа."},
            "Вызов Application.Selection не удался: 0x80020009 (-2147352567), Исключение. Нет документа."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckedCallValue, ReplaceSelectionOfAnotherTypeIsReportedAsMismatch)
{
    FakeWord word;
    // The read itself succeeds but returns a string where a Boolean is needed. The link must turn
    // that into kTypeMismatch, and it is reported like a failed call, under the HRCHECK caption.
    word.replaceSelectionAnswer = std::make_unique<Variant>(Variant::FromString(u"yes"));
    ScriptedDialogs dialogs;
    ComWordProcessor Word1;
    try {
        RaiseUnlessDone(dialogs, Word1.MakeTypingReplaceSelection());
        FAIL() << "no error raised";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), automation::kTypeMismatch);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "HRCHECK: ");
    Word1.AskToQuitAndRelease();
}

}  // namespace
}  // namespace velmora

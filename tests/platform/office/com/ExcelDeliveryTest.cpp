/*
 * Runs the delivery of a phrase to Excel against a fake Excel, scripted dialogs and recorded
 * window services. The first table arranges a failure or none, then checks the result or
 * exception, the automation calls, the boxes shown, the cell and the order of the closing steps.
 * Two single tests look at the exact form of the write call and at an attach that throws. The last
 * table varies the window handles and checks which windows are lowered or asked to close.
 */
#include "delivery/DeliveryRefusal.h"
#include "delivery/ExcelDelivery.h"
#include "platform/automation/RunningObjectTable.h"
#include "platform/office/com/ComCallOutcomes.h"
#include "platform/office/com/ComSpreadsheet.h"
#include "platform/runtime/OleErrors.h"
#include "shell/ModuleState.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/office/FakeExcel.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace velmora {
namespace {

using testing::FakeExcel;
using testing::ScriptedDialogs;
using Strings = std::vector<std::string>;

// Cyrillic letters and a decimal comma make a changed encoding or number format show up when the
// cell is compared.
const std::string kPhrase = "100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)";

// Velmora's main window, a window of another program, the spreadsheet's.
constexpr WindowId kMain = 1, kOther = 2, kSheet = 3;
using Windows = std::vector<RecordingWindowServices::Window>;
const Windows kDesktop{{kMain, "Orlinex Velmora"}, {kOther, "Терминал"}, {kSheet, "Книга1 - LibreOffice Calc"}};

// The first two are values DeliverToExcel returns; the other three stand for the exceptions
// EOleException, EDeliveryRefused and EDeliveryFailed.
enum class Outcome { Completed, AttachFailed, OleException, Refused, WriteFailed };

// arrange sets up the fake before the delivery; the remaining fields are expectations. members
// lists the automation calls in order, captions the captions of the boxes in order, and written
// tells whether the cell ends up with the phrase.
struct ExcelCase {
    const char* name;
    std::function<void(FakeExcel&)> arrange;
    Outcome outcome;
    Strings members;
    Strings captions;
    bool written;
};

void PrintTo(const ExcelCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExcelDeliveryCase : public ::testing::TestWithParam<ExcelCase> {
protected:
    ExcelDeliveryCase()
    {
        m_state.ResultText = kPhrase;
        m_excel.window = kSheet;
        // Window events go into the same journal as the Excel events. With two separate records
        // the test could not tell whether Excel was let go before the windows were touched.
        m_windows.onEvent = [this](const std::string& event) { m_excel.journal.push_back(event); };
    }

    // Members are destroyed in reverse order, so the link and the window services, whose callback
    // writes to this journal, go before the fake does.
    FakeExcel m_excel;
    UMainState m_state;
    ScriptedDialogs m_dialogs;
    RecordingWindowServices m_windows{kDesktop};
    ComSpreadsheet Excel1;
};

TEST_P(ExcelDeliveryCase, FollowsTheCallingSequence)
{
    const ExcelCase& param = GetParam();
    param.arrange(m_excel);
    // Wrapped in a lambda because the call either returns or throws depending on the row, and each
    // branch below has to make it exactly once.
    auto deliver = [this] { return DeliverToExcel({m_dialogs, Excel1, m_windows, kMain}, m_state.ResultText); };

    switch (param.outcome) {
    case Outcome::Completed:
        EXPECT_EQ(deliver(), DeliveryResult::Completed);
        break;
    case Outcome::AttachFailed:
        EXPECT_EQ(deliver(), DeliveryResult::AttachFailed);
        break;
    case Outcome::OleException:
        EXPECT_THROW(deliver(), EOleException);
        break;
    case Outcome::Refused:
        try {
            deliver();
            ADD_FAILURE() << "the refusal was not raised";
        } catch (const EDeliveryRefused& refusal) {
            // The expected text is looked up from the exception's own code, so this checks that
            // text and code agree, not which refusal a row leads to.
            EXPECT_EQ(refusal.what(), std::string(RefusalMessage(*RefusalOf(refusal.ErrorCode()))));
        }
        break;
    case Outcome::WriteFailed:
        try {
            deliver();
            ADD_FAILURE() << "the failed write was not raised";
        } catch (const EDeliveryFailed& failure) {
            // rfind with position 0 can match at the start only, so this is a prefix test; what
            // follows the prefix depends on the error code and is left open.
            EXPECT_EQ(std::string(failure.what()).rfind("Вызов Range.FormulaR1C1 не удался: ", 0), 0u)
                << failure.what();
        }
        break;
    }

    EXPECT_EQ(m_excel.MembersCalled(), param.members);
    Strings captions;
    for (const auto& box : m_dialogs.messages)
        captions.push_back(box.caption);
    EXPECT_EQ(captions, param.captions);
    EXPECT_EQ(m_excel.activeCell, param.written ? kPhrase : "");
    // These hold for every outcome, exceptions included: the link is detached, and the fake's own
    // pointer is the last reference to the application, so none taken during the delivery has
    // leaked.
    EXPECT_FALSE(Excel1.IsAttached());
    EXPECT_EQ(m_excel.application.use_count(), 1);

    // Without an attach there is no spreadsheet to close, so the windows must be untouched.
    if (param.outcome == Outcome::AttachFailed) {
        EXPECT_TRUE(m_windows.lowered.empty());
        EXPECT_TRUE(m_windows.closeRequests.empty());
        return;
    }
    // Application.Quit is still among the expected calls of a refused write, but the journal has
    // to end with Unsubscribe: a "lower" or "request close" entry after it would fail here.
    if (param.outcome == Outcome::Refused) {
        // Excel is let go, and the spreadsheet's window is left as it is.
        EXPECT_EQ(m_excel.journal.back(), "Unsubscribe");
        EXPECT_TRUE(m_windows.lowered.empty());
        EXPECT_TRUE(m_windows.closeRequests.empty());
        return;
    }
    // Excel is let go; then our window steps back and the spreadsheet's
    // window, and no other, is asked to close.
    EXPECT_EQ(Strings(m_excel.journal.end() - 4, m_excel.journal.end()),
              (Strings{"Application.Quit", "Unsubscribe", "lower 1", "request close 3"}));
    // closeRequests holds windows asked to close and closed those closed outright; the second must
    // stay empty.
    EXPECT_EQ(m_windows.closeRequests, std::vector<WindowId>{kSheet});
    EXPECT_TRUE(m_windows.closed.empty());
}

// In the rows that attach, Application.Hwnd is called first and Application.Quit last, even when a
// call between them fails. A failing ActiveCell stops the delivery before the write, so
// Range.FormulaR1C1 is missing from those rows. EventsRefused shows that a refused subscription
// counts as a failed attach, with no member called. A failed ActiveCell call gives the "HRCHECK: "
// box, a call that yields no object the "_ASSERTE: " box.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExcelDeliveryCase,
    ::testing::Values(
        ExcelCase{"NotRunning",
                  [](FakeExcel& e) { e.running = false; },
                  Outcome::AttachFailed,
                  {},
                  {"Ошибка"},
                  false},
        ExcelCase{"EventsRefused",
                  [](FakeExcel& e) { e.subscribeResult = automation::kFail; },
                  Outcome::AttachFailed,
                  {},
                  {"Ошибка"},
                  false},
        ExcelCase{"Written",
                  [](FakeExcel&) {},
                  Outcome::Completed,
                  {"Application.Hwnd", "Application.ActiveCell", "Range.FormulaR1C1", "Application.Quit"},
                  {},
                  true},
        ExcelCase{"ActiveCellFails",
                  [](FakeExcel& e) { e.failures["Application.ActiveCell"] = automation::kFail; },
                  Outcome::OleException,
                  {"Application.Hwnd", "Application.ActiveCell", "Application.Quit"},
                  {"HRCHECK: "},
                  false},
        ExcelCase{"NoActiveCell",
                  [](FakeExcel& e) { e.missingObjects.insert("Application.ActiveCell"); },
                  Outcome::OleException,
                  {"Application.Hwnd", "Application.ActiveCell", "Application.Quit"},
                  {"_ASSERTE: "},
                  false},
        // Reported as a refusal is, but the closing steps are those after any error.
        ExcelCase{"WriteFails",
                  [](FakeExcel& e) { e.failures["Range.FormulaR1C1"] = automation::kDispException; },
                  Outcome::WriteFailed,
                  {"Application.Hwnd", "Application.ActiveCell", "Range.FormulaR1C1", "Application.Quit"},
                  {},
                  false},
        ExcelCase{
            "WriteFailsWithExcelsOwnCode",
            [](FakeExcel& e) { e.failures["Range.FormulaR1C1"] = static_cast<automation::HResult>(0x800A03EC); },
            Outcome::WriteFailed,
            {"Application.Hwnd", "Application.ActiveCell", "Range.FormulaR1C1", "Application.Quit"},
            {},
            false},
        ExcelCase{"CellBeingEdited",
                  [](FakeExcel& e) { e.failures["Range.FormulaR1C1"] = automation::kCallRejected; },
                  Outcome::Refused,
                  {"Application.Hwnd", "Application.ActiveCell", "Range.FormulaR1C1", "Application.Quit"},
                  {},
                  false},
        // The call the user gave up is reported before the refusal.
        ExcelCase{"CellBeingEditedAfterTheUserGaveUp",
                  [](FakeExcel& e) {
                      // The same rejection as in CellBeingEdited; the givenUp entry alone accounts
                      // for the extra "HRCHECK: " box, and the outcome remains a refusal.
                      e.failures["Range.FormulaR1C1"] = automation::kCallRejected;
                      e.givenUp.insert("Range.FormulaR1C1");
                  },
                  Outcome::Refused,
                  {"Application.Hwnd", "Application.ActiveCell", "Range.FormulaR1C1", "Application.Quit"},
                  {"HRCHECK: "},
                  false},
        ExcelCase{"LockedCell",
                  [](FakeExcel& e) { e.failures["Range.FormulaR1C1"] = automation::kAccessDenied; },
                  Outcome::Refused,
                  {"Application.Hwnd", "Application.ActiveCell", "Range.FormulaR1C1", "Application.Quit"},
                  {},
                  false},
        ExcelCase{"ReadOnlyDocument",
                  [](FakeExcel& e) { e.failures["Range.FormulaR1C1"] = automation::kReadOnly; },
                  Outcome::Refused,
                  {"Application.Hwnd", "Application.ActiveCell", "Range.FormulaR1C1", "Application.Quit"},
                  {},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExcelDelivery, WritesFormulaR1C1ByDispatchIdAsAPropertyPut)
{
    FakeExcel excel;
    UMainState state;
    state.ResultText = kPhrase;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    ComSpreadsheet Excel1;
    // ASSERT, since the checks below index into calls that a failed delivery would not have made.
    ASSERT_EQ(DeliverToExcel({dialogs, Excel1, windows}, state.ResultText), DeliveryResult::Completed);
    // Index 2 is the write: Application.Hwnd and Application.ActiveCell come before it.
    const auto& write = excel.calls.at(2);
    EXPECT_EQ(write.kind, automation::InvokeKind::PropertyPut);
    EXPECT_EQ(write.locale, 0x0800u);
    // Automation requires the new value of a property put to be passed as an argument named by
    // this dispatch id.
    EXPECT_EQ(write.namedArgs, std::vector<automation::DispId>{automation::kDispIdPropertyPut});
    EXPECT_FALSE(write.wantsResult);
    ASSERT_EQ(write.args.size(), 1u);
    // The same text as kPhrase, now as UTF-16, so the conversion from UTF-8 is checked as well.
    EXPECT_EQ(write.args[0].stringValue,
              u"100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)");
    EXPECT_EQ(write.objectsHeld, 1);
}

TEST(ExcelDelivery, AnyAttachErrorGivesTheBox)
{
    // Registers a source for the Excel class that throws an ordinary C++ exception instead of
    // returning a code. The delivery has to turn it into AttachFailed and the one-line message,
    // without the exception's text.
    automation::RunningObjectTable::Instance().Register(
        automation::kExcelApplicationClassId,
        [](std::shared_ptr<automation::AutomationObject>&) -> automation::HResult {
            throw std::runtime_error("broken backend");
        });
    UMainState state;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    ComSpreadsheet Excel1;
    EXPECT_EQ(DeliverToExcel({dialogs, Excel1, windows}, state.ResultText), DeliveryResult::AttachFailed);
    // The table is shared by the whole process, so the throwing entry has to be removed before
    // other tests attach. The check above is an EXPECT, which does not return early and skip this.
    automation::RunningObjectTable::Instance().Revoke(automation::kExcelApplicationClassId);
    EXPECT_EQ(dialogs.messages, (std::vector<ScriptedDialogs::Message>{
                                    {"Нет загруженного документа MS Excel.", "Ошибка", MessageIcon::Error}}));
    EXPECT_TRUE(windows.lowered.empty());
}

// The closing step: aimed at two windows by their handles, whatever has the
// focus.
struct AimedCase {
    const char* name;
    // Zero stands for a window that is not known.
    int32_t spreadsheetWindow;  // what Application.Hwnd answers
    Windows desktop;            // as it stands when Excel has been let go
    WindowId mainWindow;
    // The expected handles; an empty list means that no window may be touched in that way.
    std::vector<WindowId> lowered;
    std::vector<WindowId> closeRequests;
};

void PrintTo(const AimedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Kept apart from ExcelDeliveryCase because here the desktop and both handles change from row to
// row while the delivery itself succeeds.
class AimedClosingStep : public ::testing::TestWithParam<AimedCase> {};

TEST_P(AimedClosingStep, TouchesOnlyOurWindowAndTheSpreadsheets)
{
    const AimedCase& param = GetParam();
    FakeExcel excel;
    excel.window = param.spreadsheetWindow;
    UMainState state;
    state.ResultText = kPhrase;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows(param.desktop);
    ComSpreadsheet Excel1;

    // Completed is expected in every row: an unknown or vanished window does not turn a written
    // phrase into a failure.
    EXPECT_EQ(DeliverToExcel({dialogs, Excel1, windows, param.mainWindow}, state.ResultText),
              DeliveryResult::Completed);

    EXPECT_EQ(windows.lowered, param.lowered);
    EXPECT_EQ(windows.closeRequests, param.closeRequests);
    EXPECT_TRUE(windows.closed.empty());
}

// The two steps are independent. With the spreadsheet's handle 0, or with window 3 gone from the
// desktop, window 1 is still lowered and no close is requested; with our handle 0 nothing is
// lowered, yet window 3 is asked to close. In the last row Application.Hwnd answers 1, our own
// window, which is lowered but must not be asked to close.
INSTANTIATE_TEST_SUITE_P(
    Cases, AimedClosingStep,
    ::testing::Values(AimedCase{"SpreadsheetStillOpen", kSheet, kDesktop, kMain, {kMain}, {kSheet}},
                      AimedCase{"ClosedByTheOfficeAlready",
                                kSheet,
                                {{kMain, "Orlinex Velmora"}, {kOther, "Терминал"}},
                                kMain,
                                {kMain},
                                {}},
                      AimedCase{"WindowNotKnown", 0, kDesktop, kMain, {kMain}, {}},
                      AimedCase{"OurWindowNotKnown", kSheet, kDesktop, 0, {}, {kSheet}},
                      AimedCase{"SpreadsheetClaimsOurWindow", kMain, kDesktop, kMain, {kMain}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora

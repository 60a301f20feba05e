// The deliveries' rules over the office links' doubles: what the user is
// shown of each outcome, how the operation ends, and the closing steps.
#include "delivery/CallReports.h"
#include "delivery/DeliveryRefusal.h"
#include "delivery/ExcelDelivery.h"
#include "delivery/WordDelivery.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/RecordingWordProcessor.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace velmora {
namespace {

using testing::Outcome;
using testing::ScriptedDialogs;
using Kind = CallOutcome::Kind;
using Message = ScriptedDialogs::Message;
using Messages = std::vector<Message>;
using Strings = std::vector<std::string>;

constexpr WindowId kMain = 20, kWord = 30, kSheet = 40;
const std::string kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
constexpr const char* kDispFailure = "0x80020009 (-2147352567), Исключение. Microsoft Word: Документ защищён.";
constexpr const char* kCancelled = "0x80010002 (-2147418110), Вызов был отменен фильтром сообщений";
constexpr int32_t kDispCode = static_cast<int32_t>(0x80020009);

// How an operation ended: normally, or by which error, with its text and code.
struct Ending {
    std::string error;  // "", "EOleException", "EDeliveryFailed", "EDeliveryRefused"
    std::string text;
    int32_t code = 0;
    bool operator==(const Ending&) const = default;
};

void PrintTo(const Ending& e, std::ostream* os)
{
    *os << (e.error.empty() ? "normally" : e.error + " \"" + e.text + "\" " + std::to_string(e.code));
}

template <typename Operation>
Ending EndingOf(Operation&& operation)
{
    try {
        operation();
        return {};
    } catch (const EDeliveryRefused& error) {
        return {"EDeliveryRefused", error.what(), error.ErrorCode()};
    } catch (const EDeliveryFailed& error) {
        return {"EDeliveryFailed", error.what(), error.ErrorCode()};
    } catch (const EOleException& error) {
        return {"EOleException", error.what(), error.ErrorCode()};
    }
}

Message FailedCallBox(const std::string& text)
{
    return {text, "HRCHECK: ", MessageIcon::Error};
}

struct ReportCase {
    const char* name;
    CallOutcome outcome;
    Messages boxes;
    Ending ending;
};

void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutcomeReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(OutcomeReport, ShowsWhatTheOutcomeCallsForAndEndsTheOperationAsItSays)
{
    ScriptedDialogs dialogs;
    EXPECT_EQ(EndingOf([&] { RaiseUnlessDone(dialogs, GetParam().outcome); }), GetParam().ending);
    EXPECT_EQ(dialogs.messages, GetParam().boxes);
}

const std::string kSelectionFailed = std::string("Вызов Application.Selection не удался: ") + kDispFailure;
const std::string kTypingGivenUp = std::string("Вызов Selection.TypeText не удался: ") + kCancelled;
const std::string kNoSelection = "Вызов Application.Selection не дал объекта: 0x80004005 (-2147467259)";
const std::string kCellGivenUp = std::string("Вызов Range.FormulaR1C1 не удался: ") + kCancelled;
constexpr const char* kCellBeingEdited =
    "Ячейка таблицы сейчас редактируется. Закончите ввод в ячейку (Enter или Esc) и повторите.";

INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeReport,
    ::testing::Values(
        ReportCase{"Done", {}, {}, {}},
        ReportCase{"ReadFailed",
                   Outcome(Kind::ReadFailed, "Application.Selection", kDispFailure, kDispCode),
                   {FailedCallBox(kSelectionFailed)},
                   {"EOleException", kSelectionFailed, kDispCode}},
        ReportCase{"GivenUp",
                   Outcome(Kind::GivenUp, "Selection.TypeText", kCancelled, 11),
                   {FailedCallBox(kTypingGivenUp)},
                   {"EOleException", kTypingGivenUp, 11}},
        ReportCase{"NoObject",
                   Outcome(Kind::NoObject, "Application.Selection", "0x80004005 (-2147467259)", 12),
                   {{kNoSelection, "_ASSERTE: ", MessageIcon::Error}},
                   {"EOleException", kNoSelection, 12}},
        ReportCase{"WriteFailedHasNoBox",
                   Outcome(Kind::WriteFailed, "Application.Selection", kDispFailure, kDispCode),
                   {},
                   {"EDeliveryFailed", kSelectionFailed, kDispCode}},
        ReportCase{"CellBeingEdited",
                   testing::RefusedOutcome(Refusal::CellBeingEdited, false, "Range.FormulaR1C1", kCancelled),
                   {},
                   {"EDeliveryRefused", kCellBeingEdited, 0}},
        ReportCase{"ProtectedCell",
                   testing::RefusedOutcome(Refusal::ProtectedCell),
                   {},
                   {"EDeliveryRefused", "Защищённые ячейки не могут быть изменены.", 0}},
        ReportCase{"ReadOnlyDocument",
                   testing::RefusedOutcome(Refusal::ReadOnlyDocument),
                   {},
                   {"EDeliveryRefused", "Документ открыт только для чтения: изменить его нельзя.", 0}},
        ReportCase{"RefusedAfterTheUserGaveUp",
                   testing::RefusedOutcome(Refusal::CellBeingEdited, true, "Range.FormulaR1C1", kCancelled),
                   {FailedCallBox(kCellGivenUp)},
                   {"EDeliveryRefused", kCellBeingEdited, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The message of a failed attach, for each reason a link gives.
struct AttachCase {
    const char* name;
    AttachFailure failure;
    const char* reason;  // the second line, or none
};

void PrintTo(const AttachCase& c, std::ostream* os)
{
    *os << c.name;
}

class AttachFailureMessage : public ::testing::TestWithParam<AttachCase> {};

std::string WithReason(const char* firstLine, const char* reason)
{
    return reason ? std::string(firstLine) + "\n" + reason : firstLine;
}

TEST_P(AttachFailureMessage, IsShownAndNothingElseIsCalled)
{
    const AttachCase& param = GetParam();
    constexpr const char* kNoTextDocument =
        "В LibreOffice не открыт текстовый документ: откройте его или перейдите в его окно и повторите.";
    constexpr const char* kNoSpreadsheet =
        "В LibreOffice не открыта электронная таблица: откройте её или перейдите в её окно и повторите.";
    const bool ofKind = param.failure == AttachFailure::NoDocumentOfKind;

    ScriptedDialogs dialogs;
    RecordingWindowServices windows{{{kMain, "Orlinex Velmora"}, {kWord, "Microsoft Word"}}};
    testing::RecordingWordProcessor word;
    word.attachFailure = param.failure;
    testing::RecordingSpreadsheet spreadsheet;
    spreadsheet.attachFailure = param.failure;
    EXPECT_EQ(DeliverToWord({dialogs, word, windows, kMain}, kPhrase), DeliveryResult::AttachFailed);
    EXPECT_EQ(DeliverToExcel({dialogs, spreadsheet, windows, kMain}, kPhrase), DeliveryResult::AttachFailed);

    EXPECT_EQ(dialogs.messages,
              (Messages{{WithReason("Нет загруженного документа MS Word.", ofKind ? kNoTextDocument : param.reason),
                         "Ошибка", MessageIcon::Error},
                        {WithReason("Нет загруженного документа MS Excel.", ofKind ? kNoSpreadsheet : param.reason),
                         "Ошибка", MessageIcon::Error}}));
    EXPECT_EQ(word.calls, Strings{"Attach"});
    EXPECT_EQ(spreadsheet.calls, Strings{"Attach"});
    EXPECT_TRUE(windows.closed.empty());
    EXPECT_TRUE(windows.lowered.empty());
    EXPECT_TRUE(windows.closeRequests.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, AttachFailureMessage,
    ::testing::Values(
        AttachCase{"NotRunning", AttachFailure::NotRunning, nullptr},
        AttachCase{"OfficeDoesNotAnswer", AttachFailure::OfficeDoesNotAnswer,
                   "LibreOffice не ответил вовремя: возможно, он занят или завис. Подождите немного и повторите."},
        AttachCase{"NoDocumentOfKind", AttachFailure::NoDocumentOfKind, nullptr},
        AttachCase{"NoPipeFolder", AttachFailure::NoPipeFolder,
                   "Не удалось создать в /tmp папку для связи с LibreOffice. Проверьте, есть ли там свободное "
                   "место, и повторите."}),
    [](const auto& info) { return std::string(info.param.name); });

// A delivery once attached: which call gives which outcome, the calls made,
// how the delivery ends, and whether the closing step ran. The boxes shown
// when the office is asked to quit tell that a report comes first.
struct DeliveryCase {
    const char* name;
    const char* call;  // the call given the outcome, or none
    CallOutcome outcome;
    Strings calls;
    std::string error;  // the error the delivery ends with, or ""
    size_t boxesBeforeQuit;
    bool windowClosed;
};

void PrintTo(const DeliveryCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordDeliveryRules : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(WordDeliveryRules, TypeWhereTypingReplacesTheSelectionThenQuitAndClose)
{
    const DeliveryCase& param = GetParam();
    ScriptedDialogs dialogs;
    RecordingWindowServices windows{{{kMain, "Orlinex Velmora"}, {kWord, "Microsoft Word"}}};
    testing::RecordingWordProcessor word;
    if (param.call)
        word.outcomes[param.call] = param.outcome;
    size_t boxesAtQuit = 99;
    word.effects["AskToQuitAndRelease"] = [&] { boxesAtQuit = dialogs.messages.size(); };

    DeliveryResult result = DeliveryResult::AttachFailed;
    const Ending ending = EndingOf([&] { result = DeliverToWord({dialogs, word, windows, kMain}, kPhrase); });

    EXPECT_EQ(ending.error, param.error) << ending.text;
    if (param.error.empty()) {
        EXPECT_EQ(result, DeliveryResult::Completed);
    }
    EXPECT_EQ(word.calls, param.calls);
    EXPECT_EQ(boxesAtQuit, param.boxesBeforeQuit);
    EXPECT_EQ(dialogs.messages.size(), param.boxesBeforeQuit);
    EXPECT_FALSE(word.attached);
    EXPECT_EQ(windows.closed, param.windowClosed ? std::vector<WindowId>{kWord} : std::vector<WindowId>{});
    if (std::find(word.calls.begin(), word.calls.end(), "TypeText") != word.calls.end()) {
        EXPECT_EQ(word.texts, Strings{kPhrase});
    }
}

const Strings kWordTyped{"Attach", "MakeTypingReplaceSelection", "TypeText", "AskToQuitAndRelease"};
const Strings kWordOptionFailed{"Attach", "MakeTypingReplaceSelection", "AskToQuitAndRelease"};

INSTANTIATE_TEST_SUITE_P(
    Outcomes, WordDeliveryRules,
    ::testing::Values(DeliveryCase{"Typed", nullptr, {}, kWordTyped, "", 0, true},
                      DeliveryCase{"OptionReadFails", "MakeTypingReplaceSelection",
                                   Outcome(Kind::ReadFailed, "Options.ReplaceSelection", kDispFailure),
                                   kWordOptionFailed, "EOleException", 1, true},
                      DeliveryCase{"OptionWriteGivenUp", "MakeTypingReplaceSelection",
                                   Outcome(Kind::GivenUp, "Options.ReplaceSelection", kCancelled), kWordOptionFailed,
                                   "EOleException", 1, true},
                      DeliveryCase{"NoSelection", "TypeText",
                                   Outcome(Kind::NoObject, "Application.Selection", "0x80004005"), kWordTyped,
                                   "EOleException", 1, true},
                      DeliveryCase{"TypingRefused", "TypeText", testing::RefusedOutcome(Refusal::ReadOnlyDocument),
                                   kWordTyped, "EDeliveryRefused", 0, true},
                      DeliveryCase{"TypingFails", "TypeText",
                                   Outcome(Kind::WriteFailed, "Selection.TypeText", kDispFailure), kWordTyped,
                                   "EDeliveryFailed", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

class ExcelDeliveryRules : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(ExcelDeliveryRules, WriteTheCellThenQuitAndCloseTheNotedWindowUnlessRefused)
{
    const DeliveryCase& param = GetParam();
    ScriptedDialogs dialogs;
    RecordingWindowServices windows{{{kMain, "Orlinex Velmora"}, {kSheet, "Книга1 - LibreOffice Calc"}}};
    testing::RecordingSpreadsheet spreadsheet;
    spreadsheet.window = kSheet;
    if (param.call)
        spreadsheet.outcomes[param.call] = param.outcome;
    size_t boxesAtQuit = 99;
    spreadsheet.effects["AskToQuitAndRelease"] = [&] { boxesAtQuit = dialogs.messages.size(); };

    DeliveryResult result = DeliveryResult::AttachFailed;
    const Ending ending = EndingOf([&] { result = DeliverToExcel({dialogs, spreadsheet, windows, kMain}, kPhrase); });

    EXPECT_EQ(ending.error, param.error) << ending.text;
    if (param.error.empty()) {
        EXPECT_EQ(result, DeliveryResult::Completed);
    }
    EXPECT_EQ(spreadsheet.calls, param.calls);
    EXPECT_EQ(spreadsheet.texts, Strings{kPhrase});
    EXPECT_EQ(boxesAtQuit, param.boxesBeforeQuit);
    EXPECT_EQ(dialogs.messages.size(), param.boxesBeforeQuit);
    EXPECT_FALSE(spreadsheet.attached);
    EXPECT_EQ(windows.lowered, param.windowClosed ? std::vector<WindowId>{kMain} : std::vector<WindowId>{});
    EXPECT_EQ(windows.closeRequests, param.windowClosed ? std::vector<WindowId>{kSheet} : std::vector<WindowId>{});
}

const Strings kCellWritten{"Attach", "DocumentWindow", "WriteActiveCell", "AskToQuitAndRelease"};

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ExcelDeliveryRules,
    ::testing::Values(
        DeliveryCase{"Written", nullptr, {}, kCellWritten, "", 0, true},
        DeliveryCase{"NoActiveCell", "WriteActiveCell",
                     Outcome(Kind::NoObject, "Application.ActiveCell", "0x80004005"), kCellWritten, "EOleException",
                     1, true},
        DeliveryCase{"WriteGivenUp", "WriteActiveCell", Outcome(Kind::GivenUp, "Range.FormulaR1C1", kCancelled),
                     kCellWritten, "EOleException", 1, true},
        DeliveryCase{"WriteFails", "WriteActiveCell", Outcome(Kind::WriteFailed, "Range.FormulaR1C1", kDispFailure),
                     kCellWritten, "EDeliveryFailed", 0, true},
        DeliveryCase{"CellBeingEdited", "WriteActiveCell", testing::RefusedOutcome(Refusal::CellBeingEdited),
                     kCellWritten, "EDeliveryRefused", 0, false},
        DeliveryCase{"RefusedAfterTheUserGaveUp", "WriteActiveCell",
                     testing::RefusedOutcome(Refusal::ProtectedCell, true, "Range.FormulaR1C1", kCancelled),
                     kCellWritten, "EDeliveryRefused", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Any error the spreadsheet's attach ends with counts as none attached; the
// word processor's is not the delivery's to judge and travels on.
TEST(AttachErrors, TheSpreadsheetsGiveItsBoxTheWordProcessorsTravelOn)
{
    ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    testing::RecordingSpreadsheet spreadsheet;
    spreadsheet.effects["Attach"] = [] { throw std::runtime_error("no table"); };
    EXPECT_EQ(DeliverToExcel({dialogs, spreadsheet, windows, kMain}, kPhrase), DeliveryResult::AttachFailed);
    EXPECT_EQ(dialogs.messages, (Messages{{"Нет загруженного документа MS Excel.", "Ошибка", MessageIcon::Error}}));

    testing::RecordingWordProcessor word;
    word.effects["Attach"] = [] { throw std::runtime_error("no table"); };
    EXPECT_THROW(DeliverToWord({dialogs, word, windows, kMain}, kPhrase), std::runtime_error);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

}  // namespace
}  // namespace velmora

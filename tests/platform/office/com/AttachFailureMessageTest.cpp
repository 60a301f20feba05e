// The message after a failed attach: its first line always, and a second one
// where the link tells why it could not attach.
#include "delivery/ExcelDelivery.h"
#include "delivery/WordDelivery.h"
#include "platform/automation/ResultCode.h"
#include "platform/office/com/ComSpreadsheet.h"
#include "platform/office/com/ComWordProcessor.h"
#include "shell/ModuleState.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/office/FakeExcel.h"
#include "tests/support/office/FakeWord.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ScriptedDialogs;
using Message = ScriptedDialogs::Message;

// Passed as the main window to the Word delivery; the Excel delivery below is given none.
constexpr WindowId kMain = 20;

// One attach result code with the full text expected from each delivery. Both tests run for every
// row, so a new reason needs both texts.
struct ReasonCase {
    const char* name;
    automation::HResult attachCode;
    const char* wordMessage;
    const char* excelMessage;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReasonCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ReasonCase& c, std::ostream* os)
{
    *os << c.name;
}

class AttachFailureMessageTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(AttachFailureMessageTest, WordDeliveryShowsIt)
{
    testing::FakeWord word;
    // The fake answers the attach with the row's code, so the delivery fails before there is a
    // document to write to.
    word.attachResult = GetParam().attachCode;
    UMainState state;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    ComWordProcessor Word1;
    EXPECT_EQ(DeliverToWord({dialogs, Word1, windows, kMain}, state.ResultText), DeliveryResult::AttachFailed);
    // Comparing the whole list also proves that there was exactly one box: the second line belongs
    // to the same message, not to a second box.
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{GetParam().wordMessage, "Ошибка", MessageIcon::Error}}));
}

TEST_P(AttachFailureMessageTest, ExcelDeliveryShowsIt)
{
    testing::FakeExcel excel;
    excel.attachResult = GetParam().attachCode;
    UMainState state;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    ComSpreadsheet Excel1;
    // The same codes as for Word, against the spreadsheet link; the texts are kept apart because
    // the document kind is named differently in them.
    EXPECT_EQ(DeliverToExcel({dialogs, Excel1, windows}, state.ResultText), DeliveryResult::AttachFailed);
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{GetParam().excelMessage, "Ошибка", MessageIcon::Error}}));
}

// kUnavailable and kFail give the first line alone. kTimedOut, kNoObject and kCannotMake add an
// explanation after the line break: for example, kNoObject asks the user to open a text document
// in the Word text and a spreadsheet in the Excel text. The row's name becomes the test name's
// suffix, so it must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Reasons, AttachFailureMessageTest,
    ::testing::Values(
        ReasonCase{"NoneRuns", automation::kUnavailable, "Нет загруженного документа MS Word.",
                   "Нет загруженного документа MS Excel."},
        ReasonCase{"AnyOtherFailure", automation::kFail, "Нет загруженного документа MS Word.",
                   "Нет загруженного документа MS Excel."},
        ReasonCase{"NoAnswerInTime", automation::kTimedOut,
                   "Нет загруженного документа MS Word.\nLibreOffice не ответил вовремя: возможно, он занят или "
                   "завис. Подождите немного и повторите.",
                   "Нет загруженного документа MS Excel.\nLibreOffice не ответил вовремя: возможно, он занят или "
                   "завис. Подождите немного и повторите."},
        ReasonCase{"NoDocumentOfTheKind", automation::kNoObject,
                   "Нет загруженного документа MS Word.\nВ LibreOffice не открыт текстовый документ: откройте его "
                   "или перейдите в его окно и повторите.",
                   "Нет загруженного документа MS Excel.\nВ LibreOffice не открыта электронная таблица: откройте "
                   "её или перейдите в её окно и повторите."},
        ReasonCase{"NoFolderForThePipes", automation::kCannotMake,
                   "Нет загруженного документа MS Word.\nНе удалось создать в /tmp папку для связи с LibreOffice. "
                   "Проверьте, есть ли там свободное место, и повторите.",
                   "Нет загруженного документа MS Excel.\nНе удалось создать в /tmp папку для связи с LibreOffice. "
                   "Проверьте, есть ли там свободное место, и повторите."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora

#include "delivery/office/ExcelDelivery.h"
#include "platform/automation/RunningObjectTable.h"
#include "platform/runtime/OleErrors.h"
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
using Key = RecordingWindowServices::KeyEvent;

const std::string kPhrase = "100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)";
const std::vector<Key> kClosingKeys{
    {0x12, KeyEventKind::Down}, {0x1B, KeyEventKind::Down}, {0x1B, KeyEventKind::Up}, {0x12, KeyEventKind::Up},
    {0x12, KeyEventKind::Down}, {0x73, KeyEventKind::Down}, {0x73, KeyEventKind::Up}, {0x12, KeyEventKind::Up},
};

enum class Outcome { Completed, AttachFailed, OleException };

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
        m_windows.onEvent = [this](const std::string& event) { m_excel.journal.push_back(event); };
    }

    FakeExcel m_excel;
    UMainState m_state;
    ScriptedDialogs m_dialogs;
    RecordingWindowServices m_windows;
    TExcelApplication Excel1{m_dialogs};
};

TEST_P(ExcelDeliveryCase, FollowsTheCallingSequence)
{
    const ExcelCase& param = GetParam();
    param.arrange(m_excel);
    auto deliver = [this] { return DeliverToExcel({m_state, m_dialogs, Excel1, m_windows}); };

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
    }

    EXPECT_EQ(m_excel.MembersCalled(), param.members);
    Strings captions;
    for (const auto& box : m_dialogs.messages)
        captions.push_back(box.caption);
    EXPECT_EQ(captions, param.captions);
    EXPECT_EQ(m_excel.activeCell, param.written ? kPhrase : "");
    EXPECT_FALSE(Excel1.IsConnected());
    EXPECT_EQ(m_excel.application.use_count(), 1);

    if (param.outcome == Outcome::AttachFailed) {
        EXPECT_TRUE(m_windows.keyEvents.empty());
        return;
    }
    // Excel is let go, then the eight keys follow.
    EXPECT_EQ(m_windows.keyEvents, kClosingKeys);
    ASSERT_GE(m_excel.journal.size(), 10u);
    EXPECT_EQ(m_excel.journal[m_excel.journal.size() - 10], "Application.Quit");
    EXPECT_EQ(m_excel.journal[m_excel.journal.size() - 9], "Unsubscribe");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExcelDeliveryCase,
    ::testing::Values(
        ExcelCase{"NotRunning", [](FakeExcel& e) { e.running = false; }, Outcome::AttachFailed, {}, {"Ошибка"}, false},
        ExcelCase{"EventsRefused", [](FakeExcel& e) { e.subscribeResult = automation::kFail; },
                  Outcome::AttachFailed, {}, {"Ошибка"}, false},
        ExcelCase{"Written", [](FakeExcel&) {}, Outcome::Completed,
                  {"Application.ActiveCell", "Range.FormulaR1C1", "Application.Quit"}, {}, true},
        ExcelCase{"ActiveCellFails", [](FakeExcel& e) { e.failures["Application.ActiveCell"] = automation::kFail; },
                  Outcome::OleException, {"Application.ActiveCell", "Application.Quit"}, {"HRCHECK: "}, false},
        ExcelCase{"NoActiveCell", [](FakeExcel& e) { e.missingObjects.insert("Application.ActiveCell"); },
                  Outcome::OleException, {"Application.ActiveCell", "Application.Quit"}, {"_ASSERTE: "}, false},
        ExcelCase{"WriteRefused",
                  [](FakeExcel& e) { e.failures["Range.FormulaR1C1"] = automation::kDispException; },
                  Outcome::Completed, {"Application.ActiveCell", "Range.FormulaR1C1", "Application.Quit"}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExcelDelivery, WritesFormulaR1C1ByDispatchIdAsAPropertyPut)
{
    FakeExcel excel;
    UMainState state;
    state.ResultText = kPhrase;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    TExcelApplication Excel1(dialogs);
    ASSERT_EQ(DeliverToExcel({state, dialogs, Excel1, windows}), DeliveryResult::Completed);
    const auto& write = excel.calls.at(1);
    EXPECT_EQ(write.kind, automation::InvokeKind::PropertyPut);
    EXPECT_EQ(write.locale, 0x0800u);
    EXPECT_EQ(write.namedArgs, std::vector<automation::DispId>{automation::kDispIdPropertyPut});
    EXPECT_FALSE(write.wantsResult);
    ASSERT_EQ(write.args.size(), 1u);
    EXPECT_EQ(write.args[0].stringValue, u"100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)");
    EXPECT_EQ(write.objectsHeld, 1);
}

TEST(ExcelDelivery, AnyAttachErrorGivesTheBox)
{
    automation::RunningObjectTable::Instance().Register(
        automation::kExcelApplicationClassId,
        [](std::shared_ptr<automation::AutomationObject>&) -> automation::HResult {
            throw std::runtime_error("broken backend");
        });
    UMainState state;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    TExcelApplication Excel1(dialogs);
    EXPECT_EQ(DeliverToExcel({state, dialogs, Excel1, windows}), DeliveryResult::AttachFailed);
    automation::RunningObjectTable::Instance().Revoke(automation::kExcelApplicationClassId);
    EXPECT_EQ(dialogs.messages, (std::vector<ScriptedDialogs::Message>{
                                    {"Нет загруженного документа MS Excel.", "Ошибка", MessageIcon::Error}}));
    EXPECT_TRUE(windows.keyEvents.empty());
}

}  // namespace
}  // namespace velmora

// The deliveries into a real office with windows, started as a user starts
// it, with documents of both kinds open, a window of another program on the
// screen, and the office's own save question answered as a user would. No
// office process may appear because of them.
#include "DesktopOffice.h"
#include "TestLinks.h"
#include "delivery/ExcelDelivery.h"
#include "delivery/WordDelivery.h"
#include "shell/ModuleState.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <future>
#include <unistd.h>

namespace velmora {
namespace {

using testing::Bystander;
using testing::DesktopOffice;

// Runs Word and Excel deliveries against a live office and checks the documents, the process list
// and the bystander window afterwards. Each test calls Start, prepares documents through Control()
// and notes the running office processes. The delivery then runs on a second thread while the test
// thread answers the save question. Both threads share the fixture's members, so results are
// examined only after the future's get() has returned.
constexpr WindowId kMain = 20;
const char* const kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
constexpr int kAnswerSeconds = 60;

// Start is called by the test body rather than from SetUp, so that a parameterized test can choose
// the profile.
class DesktopDeliveryTest : public ::testing::Test {
protected:
    void Start(DesktopOffice::Profile profile = DesktopOffice::Profile::OfItsOwn)
    {
        office = std::make_unique<DesktopOffice>(profile);
        bystander = std::make_unique<Bystander>(DesktopOffice::UniqueName("Блокнот"));
        // Captured by value below, so the filter keeps the session id and does not reach back into
        // the fixture.
        const pid_t session = office->Session();
        links = testing::TestLinks(
            clipboard, {DesktopOffice::UniqueName("velmora"), [session](const libreoffice::OfficeProcess& running) {
                            // Only office processes in the session of the office started here are
                            // accepted; another office running on the same machine is passed over.
                            return getsid(running.pid) == session;
                        }});
    }

    void TearDown() override
    {
        bystander.reset();
        office.reset();
    }

    // Delivers on a thread of its own, as the quit request waits on the
    // office's question, which the test answers meanwhile.
    std::future<DeliveryResult> DeliverToWordInTheBackground()
    {
        // Set before the thread starts, so the delivery reads a finished text. The lambda works on
        // the fixture through this, which must outlive the future.
        state.ResultText = kPhrase;
        return std::async(std::launch::async, [this] {
            return DeliverToWord({dialogs, *links.wordProcessor, windows, kMain}, state.ResultText);
        });
    }

    std::future<DeliveryResult> DeliverToExcelInTheBackground()
    {
        state.ResultText = kPhrase;
        return std::async(std::launch::async, [this] {
            return DeliverToExcel({dialogs, *links.spreadsheet, windows}, state.ResultText);
        });
    }

    testing::TestOffice& Control() { return office->Control(); }

    std::unique_ptr<DesktopOffice> office;
    std::unique_ptr<Bystander> bystander;
    testing::RecordingClipboard clipboard;
    testing::ScriptedDialogs dialogs;
    RecordingWindowServices windows{{{kMain, "Velmora"}}};
    UMainState state;
    // Declared after the clipboard it is built with, so it is destroyed before it.
    libreoffice::OfficeLinks links;
};

TEST_F(DesktopDeliveryTest, SpreadsheetDeliveryLeavesTheTextDocumentOpen)
{
    Start();
    Control().NewTextDocument("Договор");
    Control().NewSpreadsheet();
    // Stored under a name beforehand, so that "Save" can write to that file without asking for
    // one.
    Control().StoreLastDocument(office->FileUrl("table.ods"));
    Control().SelectCells("B2");
    // Taken once both documents are open, so that only processes appearing during the delivery
    // count as new.
    const auto before = office->OfficeProcesses();

    std::future<DeliveryResult> delivery = DeliverToExcelInTheBackground();
    EXPECT_TRUE(office->AnswerSaveQuestion("Save", kAnswerSeconds));
    EXPECT_EQ(delivery.get(), DeliveryResult::Completed);

    EXPECT_FALSE(Control().SpreadsheetOpen());
    EXPECT_EQ(Control().CellText("B2"), kPhrase);
    EXPECT_TRUE(Control().TextDocumentOpen());
    EXPECT_EQ(Control().DocumentText(), "Договор");
    EXPECT_TRUE(office->NewOfficeProcesses(before).empty());
    EXPECT_FALSE(office->OfficeProcesses().empty()) << "the office ended with a document open";
    EXPECT_TRUE(bystander->Running());
    EXPECT_TRUE(dialogs.messages.empty());
}

class TextDeliveryTest : public DesktopDeliveryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TextDeliveryTest, ClosesOnlyTheTextDocumentAsTheSaveQuestionIsAnswered)
{
    // Compared as std::string, since comparing the const char* parameter with a literal would
    // compare addresses.
    const bool save = std::string(GetParam()) == "Save";
    Start();
    Control().NewSpreadsheet();
    Control().NewTextDocument("Сумма: сто руб.");
    const std::string file = office->FileUrl("letter.odt");
    Control().StoreLastDocument(file);
    // Offset 7, length 3 selects "сто" in "Сумма: сто руб.", so the phrase lands between "Сумма: "
    // and " руб.".
    Control().SelectText(7, 3);
    const auto before = office->OfficeProcesses();

    std::future<DeliveryResult> delivery = DeliverToWordInTheBackground();
    EXPECT_TRUE(office->AnswerSaveQuestion(GetParam(), kAnswerSeconds));
    EXPECT_EQ(delivery.get(), DeliveryResult::Completed);
    // Reports each message with its text, where a plain emptiness check would only say that there
    // was one.
    for (const auto& message : dialogs.messages)
        ADD_FAILURE() << "message: " << message.text;

    const std::string delivered = std::string("Сумма: ") + kPhrase + " руб.";
    // With "Save" the document closes and the file holds the delivered text. With "Cancel" it
    // stays open with the phrase in it, while the file keeps "сто". The delivery counts as
    // completed either way.
    EXPECT_EQ(Control().TextDocumentOpen(), !save);
    EXPECT_EQ(Control().DocumentText(), delivered);
    EXPECT_EQ(Control().StoredText(file), save ? delivered : "Сумма: сто руб.");
    EXPECT_TRUE(Control().SpreadsheetOpen());
    EXPECT_TRUE(office->NewOfficeProcesses(before).empty());
    EXPECT_FALSE(office->OfficeProcesses().empty());
    EXPECT_TRUE(bystander->Running());
}

INSTANTIATE_TEST_SUITE_P(Answers, TextDeliveryTest, ::testing::Values("Save", "Cancel"));

// Found on its profile, whichever it is, and asked to listen there; with its
// last document closed the office ends, and no other office took its place.
class OwnProfileTest : public DesktopDeliveryTest, public ::testing::WithParamInterface<DesktopOffice::Profile> {};

TEST_P(OwnProfileTest, OfficeIsFoundAndEndsWithItsLastDocument)
{
    Start(GetParam());
    Control().NewTextDocument("Итого 1 234,5");
    const std::string file = office->FileUrl("total.odt");
    Control().StoreLastDocument(file);
    // Offset 6, length 7 covers "1 234,5", the whole amount up to the end of the text.
    Control().SelectText(6, 7);
    const auto before = office->OfficeProcesses();

    std::future<DeliveryResult> delivery = DeliverToWordInTheBackground();
    EXPECT_TRUE(office->AnswerSaveQuestion("Save", kAnswerSeconds));
    EXPECT_EQ(delivery.get(), DeliveryResult::Completed);

    EXPECT_TRUE(dialogs.messages.empty());
    // No second document was opened here, unlike in the tests above, so closing this one leaves
    // the office nothing to stay open for.
    EXPECT_TRUE(office->WaitUntilEnded(30));
    EXPECT_TRUE(office->NewOfficeProcesses(before).empty());
    EXPECT_TRUE(bystander->Running());
}

INSTANTIATE_TEST_SUITE_P(Profiles, OwnProfileTest,
                         ::testing::Values(DesktopOffice::Profile::OfItsOwn,
                                           DesktopOffice::Profile::DefaultOfAnotherHome));

}  // namespace
}  // namespace velmora

// The program's deliveries and its "w" mode through the link components,
// into the fixture's headless office. The office's termination is vetoed, so
// that the quit request every detach ends with leaves it for the next test.
#include "TestEndpoint.h"
#include "TestLinks.h"
#include "TestOffice.h"
#include "delivery/ExcelDelivery.h"
#include "delivery/UnavailableOfficeDeliveries.h"
#include "delivery/WordDelivery.h"
#include "platform/runtime/Exceptions.h"
#include "shell/MainWindowLogic.h"
#include "tests/support/FakeMainWindowView.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedResultDialog.h"
#include "tests/support/TempDirectory.h"
#include "wordmode/WordCommandMode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace velmora {
namespace {

using testing::ScriptedDialogs;
using testing::TestOffice;
using Message = ScriptedDialogs::Message;

constexpr WindowId kMain = 20;
const char* const kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

using velmora::testing::FromEnvironment;

class OfficeLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_endpoint = testing::TestEndpoint(FromEnvironment("VELMORA_TEST_OFFICE_PIPE"),
                                           FromEnvironment("VELMORA_TEST_OFFICE_PROFILE"));
        office = std::make_unique<TestOffice>(m_endpoint.pipeName);
        office->VetoTermination();
        PointLinksAt(m_endpoint);
    }

    void TearDown() override { office.reset(); }

    void PointLinksAt(const libreoffice::OfficeEndpoint& endpoint)
    {
        links = testing::TestLinks(clipboard, endpoint);
    }

    void PointBackendsAtNoOffice()
    {
        PointLinksAt(testing::TestEndpoint("velmora-test-nobody-" + std::to_string(getpid()),
                                           "file:///nonexistent/velmora-profile"));
    }

    DeliveryResult DeliverPhraseToWord()
    {
        state.ResultText = kPhrase;
        return DeliverToWord({dialogs, *links.wordProcessor, windows, kMain}, state.ResultText);
    }

    DeliveryResult DeliverPhraseToExcel()
    {
        state.ResultText = kPhrase;
        return DeliverToExcel({dialogs, *links.spreadsheet, windows, kMain}, state.ResultText);
    }

    // 0 when the mode went to its end, -1 when it found no word processor.
    int RunWordModeToItsEnd()
    {
        WordCommandMode mode({*links.wordProcessor, dialogs, clipboard, windows, [] { return kMain; }});
        return mode.Run(state.NDSRate) == WordModeEnd::Finished ? 0 : -1;
    }

    // The delivery's quit closes the document it wrote into only through the
    // save question, which a headless office cannot ask: the modified
    // document stays open and the office is not asked to end.
    void ExpectTheWrittenDocumentLeftOpen(bool text)
    {
        EXPECT_TRUE(text ? office->TextDocumentOpen() : office->SpreadsheetOpen());
        EXPECT_EQ(office->TerminationRequests(), 0);
    }

    libreoffice::OfficeEndpoint m_endpoint;
    std::unique_ptr<TestOffice> office;
    testing::RecordingClipboard clipboard;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows{{{kMain, "Velmora"}}};
    UMainState state;
    libreoffice::OfficeLinks links;
};

TEST_F(OfficeLinkTest, WordDeliveryReplacesTheSelection)
{
    office->NewTextDocument("Сумма: сто руб.");
    office->SelectText(7, 3);

    EXPECT_EQ(DeliverPhraseToWord(), DeliveryResult::Completed);

    EXPECT_EQ(office->DocumentText(), std::string("Сумма: ") + kPhrase + " руб.");
    ExpectTheWrittenDocumentLeftOpen(true);
    EXPECT_FALSE(links.wordProcessor->IsAttached());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(OfficeLinkTest, WordModeReplacesTheSelectedAmountInPlace)
{
    office->NewTextDocument("Итого 1 234,5 по договору");
    office->SelectText(6, 7);

    EXPECT_EQ(RunWordModeToItsEnd(), 0);

    EXPECT_EQ(office->DocumentText(), std::string("Итого ") + kPhrase + " по договору");
    EXPECT_EQ(clipboard.history, std::vector<std::string>{"1 234,5"});
    ExpectTheWrittenDocumentLeftOpen(true);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(OfficeLinkTest, ExcelDeliveryWritesTheActiveCellAsText)
{
    office->NewSpreadsheet();
    office->SelectCells("D4");

    EXPECT_EQ(DeliverPhraseToExcel(), DeliveryResult::Completed);

    EXPECT_EQ(office->CellText("D4"), kPhrase);
    EXPECT_TRUE(office->CellHoldsText("D4"));
    ExpectTheWrittenDocumentLeftOpen(false);
    // Our window steps back. A headless office shows the spreadsheet in no
    // window, so no window is asked to close.
    EXPECT_EQ(windows.lowered, std::vector<WindowId>{kMain});
    EXPECT_TRUE(windows.closeRequests.empty());
}

// An amount selected in a table cell or in a text frame is taken as one in
// running text.
class WordModeInset : public OfficeLinkTest, public ::testing::WithParamInterface<TestOffice::Inset> {};

TEST_P(WordModeInset, ReplacesTheSelectedAmountInPlace)
{
    office->NewTextDocumentWithInset(GetParam(), "итого 300 руб.");
    office->SelectInInset(6, 3);

    EXPECT_EQ(RunWordModeToItsEnd(), 0);

    EXPECT_EQ(office->InsetText(), "итого 300,00 руб. (Триста рублей, 00 коп.) руб.");
    EXPECT_EQ(clipboard.history, std::vector<std::string>{"300"});
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Insets, WordModeInset,
                         ::testing::Values(TestOffice::Inset::TableCell, TestOffice::Inset::Frame),
                         [](const auto& info) {
                             return info.param == TestOffice::Inset::TableCell ? "TableCell" : "Frame";
                         });

// A failed conversion in the "w" mode gives the selection back as it was,
// across a paragraph break and with its bold, whatever the clipboard held
// before the cut: the office's undo takes the cut back.
struct ClipboardState {
    const char* name;
    std::function<void(testing::RecordingClipboard&)> arrange;
};

void PrintTo(const ClipboardState& c, std::ostream* os)
{
    *os << c.name;
}

class WordModeRestore : public OfficeLinkTest, public ::testing::WithParamInterface<ClipboardState> {};

TEST_P(WordModeRestore, TheSelectionComesBackAsItWas)
{
    const std::string text = "Сумма: 12\nруб. наличными.\nПодпись";
    office->NewTextDocument(text);
    office->MakeBold(10, 4);
    office->SelectText(7, 7);
    GetParam().arrange(clipboard);

    EXPECT_EQ(RunWordModeToItsEnd(), 0);

    EXPECT_TRUE(state.LastResultText.empty());
    EXPECT_EQ(office->DocumentText(), text);
    EXPECT_EQ(office->BoldCharacters(), "руб.");
    ExpectTheWrittenDocumentLeftOpen(true);
}

INSTANTIATE_TEST_SUITE_P(
    ClipboardStates, WordModeRestore,
    ::testing::Values(ClipboardState{"Empty", [](testing::RecordingClipboard&) {}},
                      ClipboardState{"OtherText", [](testing::RecordingClipboard& c) { c.SetText("Договор № 5"); }},
                      ClipboardState{"SameText", [](testing::RecordingClipboard& c) { c.SetText("12\nруб."); }},
                      ClipboardState{"Picture", [](testing::RecordingClipboard& c) { c.SetPicture(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing selected: the cut takes nothing, and nothing is undone, not even
// the last thing the user did.
TEST_F(OfficeLinkTest, WordModeWithNothingSelectedUndoesNothing)
{
    office->NewTextDocument("Сумма: 12 руб.");
    office->SelectText(7, 0);
    clipboard.SetText("стар");

    EXPECT_EQ(RunWordModeToItsEnd(), 0);

    EXPECT_EQ(office->DocumentText(), "Сумма: 12 руб.");
    EXPECT_EQ(clipboard.history, std::vector<std::string>{"стар"});
}

// A read-only document refuses the cut: nothing is taken from it, nothing
// goes onto the clipboard, and the user is told why.
TEST_F(OfficeLinkTest, WordModeInAReadOnlyDocumentChangesNothing)
{
    const testing::TempDirectory folder(testing::TempDirectory::Current::Leave);
    const std::string file = "file://" + (folder.Path() / "letter.odt").string();
    office->NewTextDocument("Итого 1 234,5 по договору");
    office->StoreLastDocument(file);
    office->OpenReadOnly(file);
    office->SelectText(6, 7);

    EXPECT_EQ(RunWordModeToItsEnd(), 0);

    EXPECT_EQ(office->DocumentText(), "Итого 1 234,5 по договору");
    EXPECT_TRUE(clipboard.history.empty());
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{"Документ открыт только для чтения: изменить его нельзя.",
                                                       "Ошибка", MessageIcon::Error}}));
}

// The word processor's part is not running while a spreadsheet is the
// current document, and the other way round: the link's own messages show.
TEST_F(OfficeLinkTest, WrongKindOfDocumentShowsTheMessagesOfTheLink)
{
    office->NewSpreadsheet();
    EXPECT_EQ(DeliverPhraseToWord(), DeliveryResult::AttachFailed);
    office->NewTextDocument("x");
    EXPECT_EQ(DeliverPhraseToExcel(), DeliveryResult::AttachFailed);

    EXPECT_EQ(
        dialogs.messages,
        (std::vector<Message>{{"Нет загруженного документа MS Word.\nВ LibreOffice не открыт текстовый документ: "
                               "откройте его или перейдите в его окно и повторите.",
                               "Ошибка", MessageIcon::Error},
                              {"Нет загруженного документа MS Excel.\nВ LibreOffice не открыта электронная "
                               "таблица: откройте её или перейдите в её окно и повторите.",
                               "Ошибка", MessageIcon::Error}}));
    EXPECT_EQ(office->TerminationRequests(), 0);
    EXPECT_EQ(office->DocumentText(), "x");
}

TEST_F(OfficeLinkTest, NoOfficeListeningShowsTheMessagesOfTheLink)
{
    office->NewTextDocument("1 234,5");
    office->SelectText(0, 7);
    PointBackendsAtNoOffice();

    EXPECT_EQ(DeliverPhraseToWord(), DeliveryResult::AttachFailed);
    EXPECT_EQ(DeliverPhraseToExcel(), DeliveryResult::AttachFailed);
    EXPECT_EQ(RunWordModeToItsEnd(), -1);

    const Message noWord{"Нет загруженного документа MS Word.", "Ошибка", MessageIcon::Error};
    const Message noExcel{"Нет загруженного документа MS Excel.", "Ошибка", MessageIcon::Error};
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{noWord, noExcel, noWord}));
    EXPECT_EQ(office->DocumentText(), "1 234,5");
}

}  // namespace
}  // namespace velmora

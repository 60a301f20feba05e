// The "w" mode against a real office with windows, as the program runs it:
// the system clipboard through Qt and the office calls as outgoing calls. A
// failed conversion gives the selection back as it was, across a paragraph
// break and with its bold, whatever the clipboard held before the cut.
#include "DesktopOffice.h"
#include "QtOfficeLink.h"
#include "shell/qt/QtClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "wordmode/WordCommandMode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <future>

namespace velmora {
namespace {

using testing::DesktopOffice;

struct ClipboardState {
    const char* name;
    std::function<void()> arrange;
};

// Runs the "w" mode as the program does, over the word processor's link.
// The quit that ends the mode asks whether to save the document; the user
// cancels, so the document stays to be read. Gives 0 when the mode went to
// its end, -1 when it found no word processor.
int RunWordModeKeepingTheDocument(DesktopOffice& office, testing::QtOfficeLink& link, Clipboard& clipboard,
                                  testing::ScriptedDialogs& dialogs)
{
    RecordingWindowServices windows;
    WordCommandMode mode({link.Word(), dialogs, clipboard, windows, [] { return WindowId{0}; }});
    auto answer = std::async(std::launch::async, [&] { return office.AnswerSaveQuestion("Cancel", 60); });
    const int status = mode.Run(18.0f) == WordModeEnd::Finished ? 0 : -1;
    EXPECT_TRUE(answer.get());
    return status;
}

TEST(DesktopWordMode, AFailedConversionGivesTheSelectionBackWhateverTheClipboardHeld)
{
    DesktopOffice office;
    QtClipboard clipboard;
    testing::QtOfficeLink link(office, clipboard);
    QtOutgoingCalls& calls = link.Calls();
    QClipboard& system = *QGuiApplication::clipboard();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const std::string text = "Сумма: 12\nруб. наличными.\nПодпись";

    for (const ClipboardState& clipboardState : {ClipboardState{"Empty", [&] { system.clear(); }},
                                                 ClipboardState{"OtherText", [&] { system.setText("Договор № 5"); }},
                                                 ClipboardState{"SameText", [&] { system.setText("12\nруб."); }},
                                                 ClipboardState{"Picture", [&] { system.setImage(picture); }}}) {
        SCOPED_TRACE(clipboardState.name);
        clipboardState.arrange();
        // The office asks the clipboard's owner, here us, for what it holds
        // when a document opens: our event loop has to answer meanwhile.
        calls.Run([&] {
            office.Control().NewTextDocument(text);
            office.Control().MakeBold(10, 4);
            office.Control().SelectText(7, 7);
        });

        testing::ScriptedDialogs dialogs;
        EXPECT_EQ(RunWordModeKeepingTheDocument(office, link, clipboard, dialogs), 0);
        std::string textAfter, boldAfter;
        calls.Run([&] {
            textAfter = office.Control().DocumentText();
            boldAfter = office.Control().BoldCharacters();
        });
        EXPECT_EQ(textAfter, text);
        EXPECT_EQ(boldAfter, "руб.");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].caption, "Внимание!");
    }
}

// An amount selected in a table cell, or in a text frame, converts in place
// as one in running text does.
TEST(DesktopWordMode, AnAmountInATableCellOrAFrameIsReplacedInPlace)
{
    DesktopOffice office;
    QtClipboard clipboard;
    testing::QtOfficeLink link(office, clipboard);
    QtOutgoingCalls& calls = link.Calls();

    for (const auto inset : {testing::TestOffice::Inset::TableCell, testing::TestOffice::Inset::Frame}) {
        SCOPED_TRACE(inset == testing::TestOffice::Inset::TableCell ? "TableCell" : "Frame");
        calls.Run([&] {
            office.Control().NewTextDocumentWithInset(inset, "итого 300 руб.");
            office.Control().SelectInInset(6, 3);
        });
        testing::ScriptedDialogs dialogs;
        EXPECT_EQ(RunWordModeKeepingTheDocument(office, link, clipboard, dialogs), 0);
        EXPECT_TRUE(dialogs.messages.empty());
        std::string insetAfter;
        calls.Run([&] { insetAfter = office.Control().InsetText(); });
        EXPECT_EQ(insetAfter, "итого 300,00 руб. (Триста рублей, 00 коп.) руб.");
    }
}

}  // namespace
}  // namespace velmora

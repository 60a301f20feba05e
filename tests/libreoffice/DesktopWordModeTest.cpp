// The "w" mode against a real office with windows, as the program runs it:
// the system clipboard through Qt and the office calls as outgoing calls. A
// failed conversion gives the selection back as it was, across a paragraph
// break and with its bold, whatever the clipboard held before the cut.
#include "DesktopOffice.h"
#include "conversion/ConvertAmount.h"
#include "platform/automation/OutgoingCalls.h"
#include "platform/automation/libreoffice/LibreOfficeBackends.h"
#include "platform/automation/libreoffice/LibreOfficeBackendsForTests.h"
#include "platform/windows/RecordingWindowServices.h"
#include "shell/QtClipboard.h"
#include "shell/QtOutgoingCalls.h"
#include "tests/support/ScriptedDialogs.h"
#include "wordmode/WordCommandMode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using testing::DesktopOffice;

struct ProcessExit {
    int status;
};

// The main window as the "w" mode uses it: Button1Click converts Edit1 in
// "Прописью" and hands the phrase over without a dialog.
class HiddenMainWindow : public WordModeHost {
public:
    explicit HiddenMainWindow(UMainState& state) : m_state(state) {}

    bool IsMainWindowVisible() const override { return false; }
    void HideMainWindow() override {}
    void SetEdit1Text(const std::string& text) override { edit1 = text; }
    void ClickButton1() override
    {
        if (ConvertAmount(ConversionMode::AmountInWords, edit1, "", m_state).Succeeded())
            m_state.LastResultText = m_state.ResultText;
    }
    WindowId MainWindowId() const override { return 0; }
    [[noreturn]] void ExitProcess(int status) override { throw ProcessExit{status}; }

    std::string edit1;

private:
    UMainState& m_state;
};

struct ClipboardState {
    const char* name;
    std::function<void()> arrange;
};

TEST(DesktopWordMode, AFailedConversionGivesTheSelectionBackWhateverTheClipboardHeld)
{
    DesktopOffice office;
    office.Control().VetoTermination();
    QtClipboard clipboard;
    libreoffice::RegisterLibreOfficeBackends(
        clipboard, {DesktopOffice::UniqueName("velmora"), "file://" + office.Folder() + "/profile"});
    QtOutgoingCalls calls;
    automation::SetOutgoingCallRunner(&calls);
    QClipboard& system = *QGuiApplication::clipboard();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const std::string text = "Сумма: 12\nруб. наличными.\nПодпись";

    for (const ClipboardState& clipboardState :
         {ClipboardState{"Empty", [&] { system.clear(); }},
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

        UMainState state;
        HiddenMainWindow host(state);
        testing::ScriptedDialogs dialogs;
        TWordApplication Word1(dialogs);
        RecordingWindowServices windows;
        WordCommandMode mode(state, host, dialogs, clipboard, Word1, windows);
        int status = -1;
        try {
            mode.RunWordMode();
        } catch (const ProcessExit& exit) {
            status = exit.status;
        }

        EXPECT_EQ(status, 0);
        EXPECT_EQ(host.edit1, "12\nруб.");
        EXPECT_TRUE(state.LastResultText.empty());
        std::string textAfter, boldAfter;
        calls.Run([&] {
            textAfter = office.Control().DocumentText();
            boldAfter = office.Control().BoldCharacters();
        });
        EXPECT_EQ(textAfter, text);
        EXPECT_EQ(boldAfter, "руб.");
        EXPECT_TRUE(dialogs.messages.empty());
    }
    automation::SetOutgoingCallRunner(nullptr);
    libreoffice::RevokeLibreOfficeBackends();
}

}  // namespace
}  // namespace velmora

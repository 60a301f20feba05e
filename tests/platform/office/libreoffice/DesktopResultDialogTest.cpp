// The result dialog with the window program's dispatch, into a real office
// with windows: Enter presses the focused button only. Right at the dialog's
// opening that is "В Word", so Enter delivers into the text document; Enter
// in the phrase box delivers nothing.
#include "DesktopOffice.h"
#include "QtOfficeLink.h"
#include "delivery/OfficeLinkDeliveries.h"
#include "shell/ResultDispatch.h"
#include "shell/qt/TForm1.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <future>

namespace velmora {
namespace {

using testing::DesktopOffice;

const char* const kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

class Field : public TextField {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    std::string text;
};

TEST(DesktopResultDialog, EnterDeliversIntoTheTextDocumentOnlyFromTheFocusedButton)
{
    DesktopOffice office;
    testing::RecordingClipboard clipboard;
    testing::QtOfficeLink link(office, clipboard);
    QtOutgoingCalls& calls = link.Calls();
    calls.Run([&] {
        office.Control().NewTextDocument("Сумма: сто руб.");
        office.Control().SelectText(7, 3);
    });

    UMainState state;
    testing::ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    WordProcessor& Word1 = link.Word();
    Spreadsheet& Excel1 = link.Excel();
    OfficeLinkDeliveries deliveries(dialogs, Word1, Excel1, windows, {});
    TForm1 form;
    Field edit1;
    DispatchContext context{state, edit1, form, deliveries, clipboard};
    auto document = [&] {
        std::string text;
        calls.Run([&] { text = office.Control().DocumentText(); });
        return text;
    };

    // Enter in the phrase box: the dialog stays open, and Esc then sends nothing.
    bool openAfterEnter = false;
    {
        testing::ModalDriver driver;
        driver.Then([&](QWidget* modal) {
            auto* memo = modal->findChild<QPlainTextEdit*>("Memo1");
            memo->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(memo, Qt::Key_Return);
            openAfterEnter = modal->isVisible();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
        });
        state.ResultText = kPhrase;
        DispatchResult(context);
        EXPECT_TRUE(driver.AllStepsRan());
    }
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(document(), "Сумма: сто руб.");

    // Enter as the dialog opens: "В Word". The quit asks whether to save the
    // document; the user cancels, so it stays to be read.
    {
        testing::ModalDriver driver;
        driver.Then([](QWidget* modal) { QTest::keyClick(modal->focusWidget(), Qt::Key_Return); });
        auto answer = std::async(std::launch::async, [&] { return office.AnswerSaveQuestion("Cancel", 60); });
        state.ResultText = kPhrase;
        DispatchResult(context);
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_TRUE(answer.get());
    }
    EXPECT_EQ(document(), std::string("Сумма: ") + kPhrase + " руб.");
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace velmora

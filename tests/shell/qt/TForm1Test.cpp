/*
 * Tests the modal result dialog on its own, without a main window. ShowAndAct queues a step, opens
 * the dialog and returns the code it closes with; the step runs while the dialog is open and has
 * to end it. Most tests differ only in that step, while the last one inspects a dialog that is
 * never shown. The box holds the phrase with no-break spaces, so it matters whether a test reads
 * the text raw or as plain text.
 */
#include "shell/qt/TForm1.h"
#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <ostream>

namespace velmora {
namespace {

using testing::ModalDriver;

// Two amounts, 1 234,50 and 1 456,71, contain a blank between digit groups, which the wrapping and
// copying tests need. The blanks in this constant are ordinary ones.
constexpr const char* kPhrase =
    "1 234,50 руб., НДС- 222,21 руб., итого 1 456,71 руб. (Одна тысяча четыреста пятьдесят шесть рублей, 71 коп.)";

int ShowAndAct(TForm1& form, ModalDriver::Step step, const std::string& phrase = kPhrase)
{
    // The step is queued before ShowModal, which does not return until the dialog has closed. A
    // step that leaves the dialog open would hold the test until the driver times out, which the
    // check below reports.
    ModalDriver driver;
    driver.Then(std::move(step));
    const int code = form.ShowModal(phrase);
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_FALSE(driver.TimedOut());
    return code;
}

struct ButtonCase {
    const char* button;
    int code;
    friend void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.button; }
};

class TForm1Buttons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TForm1Buttons, ClosesWithTheTagOfTheButtonClicked)
{
    TForm1 form;
    // The step also makes sure that the modal widget the driver found is this form and not some
    // other dialog.
    const int code = ShowAndAct(form, [&](QWidget* modal) {
        EXPECT_EQ(modal, &form);
        QTest::mouseClick(form.findChild<QPushButton*>(GetParam().button), Qt::LeftButton);
    });
    EXPECT_EQ(code, GetParam().code);
    EXPECT_FALSE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Tags, TForm1Buttons,
                         ::testing::Values(ButtonCase{"BitBtn1", kResultToWord},
                                           ButtonCase{"BitBtn2", kResultToExcel},
                                           ButtonCase{"BitBtn4", kResultToClipboard},
                                           ButtonCase{"BitBtn3", kResultCancel}));

TEST(TForm1, EscapeAndTheCloseBoxGiveCancel)
{
    TForm1 form;
    // The same form is opened twice, so a closed dialog must be able to run again and deliver a
    // fresh code.
    EXPECT_EQ(ShowAndAct(form, [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }), kResultCancel);
    EXPECT_EQ(ShowAndAct(form, [](QWidget* modal) { modal->close(); }), kResultCancel);
}

TEST(TForm1, EnterAtOnceSendsToTheWordProcessor)
{
    TForm1 form;
    std::string focused;
    const int code = ShowAndAct(form, [&](QWidget* modal) {
        // The name is recorded inside the step, because the question is where the focus lies at
        // opening, before any key is sent.
        focused = modal->focusWidget() ? modal->focusWidget()->objectName().toStdString() : "";
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(focused, "BitBtn1");
    EXPECT_EQ(code, kResultToWord);
}

// Enter presses the button that has the focus, and nothing else: in the
// phrase box it delivers nothing, and the dialog stays open.
struct EnterCase {
    const char* focused;
    int code;
    friend void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.focused; }
};

class TForm1Enter : public ::testing::TestWithParam<EnterCase> {};

TEST_P(TForm1Enter, PressesTheFocusedButtonOnly)
{
    TForm1 form;
    bool openAfterEnter = false;
    const int code = ShowAndAct(form, [&](QWidget* modal) {
        auto* target = modal->findChild<QWidget*>(GetParam().focused);
        ASSERT_NE(target, nullptr);
        target->setFocus(Qt::TabFocusReason);
        // Tries both the main Return key and the keypad's Enter. A button closes the dialog at the
        // first key, which ends the loop, whereas the phrase box has to withstand both.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            if (!modal->isVisible())
                break;
            QTest::keyClick(modal->focusWidget(), key);
        }
        openAfterEnter = modal->isVisible();
        if (openAfterEnter)
            QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(code, GetParam().code);
    // The code alone cannot tell Memo1 from BitBtn3, as both end in kResultCancel. For Memo1 that
    // code comes from the Escape sent above, so the dialog must still have been open after the
    // Enter keys.
    EXPECT_EQ(openAfterEnter, std::string(GetParam().focused) == "Memo1");
}

INSTANTIATE_TEST_SUITE_P(Focus, TForm1Enter,
                         ::testing::Values(EnterCase{"BitBtn1", kResultToWord}, EnterCase{"BitBtn2", kResultToExcel},
                                           EnterCase{"BitBtn4", kResultToClipboard},
                                           EnterCase{"BitBtn3", kResultCancel}, EnterCase{"Memo1", kResultCancel}));

TEST(TForm1, EnterInThePhraseBoxAfterVisitingTheButtonsDeliversNothing)
{
    TForm1 form;
    const int code = ShowAndAct(form, [&](QWidget* modal) {
        // Four Tabs lead from BitBtn1, which has the focus at opening, to the phrase box. In a
        // QDialog an auto-default button becomes the default one when it gets the focus, so Enter
        // is tried after the visits too.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(modal->focusWidget()->objectName(), "Memo1");
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(modal->isVisible());
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(code, kResultCancel);
}

TEST(TForm1, ShowsEachPhraseWholeAndReadOnly)
{
    TForm1 form;
    auto* memo = form.findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(memo, nullptr);
    std::vector<std::string> shown;
    // Runs once for each of the two showings. The second reading must hold the new phrase alone,
    // not appended to the first.
    auto readAndCancel = [&](QWidget*) {
        shown.push_back(memo->toPlainText().toStdString());
        form.reject();
    };
    ShowAndAct(form, readAndCancel);
    ShowAndAct(form, readAndCancel, "0,00 руб. (Ноль рублей, 00 коп.)");

    EXPECT_EQ(shown, (std::vector<std::string>{kPhrase, "0,00 руб. (Ноль рублей, 00 коп.)"}));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// Wherever the box's width puts the line ends, none falls inside a number:
// the breaks the shown text allows, as the box lays it out, at every width.
TEST(TForm1, KeepsTheDigitGroupsOfEachAmountOnOneLine)
{
    TForm1 form;
    auto* memo = form.findChild<QPlainTextEdit*>("Memo1");
    ShowAndAct(form, [&](QWidget*) {
        // The raw text keeps the no-break spaces. toPlainText() would turn them into ordinary
        // blanks, and the layout could then break inside a number that the box itself keeps whole.
        const QString shown = memo->document()->toRawText();
        QTextOption option = memo->document()->defaultTextOption();
        option.setWrapMode(memo->wordWrapMode());
        // The text is laid out again for widths from 40 to 700, so the result does not depend on
        // where the lines happen to end in the box's actual size.
        for (int width = 40; width <= 700; width += 3) {
            QTextLayout layout(shown, memo->font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                const int start = line.textStart();
                // A line starts inside a number if it begins with a digit that follows a digit and
                // a blank, as 234,50 does after 1 and its blank. A line starting at the 1 of 1
                // 456,71 is fine, since a word precedes it. The check on start keeps the first
                // line from reading before the text.
                const bool insideANumber = start >= 2 && shown[start - 2].isDigit() && shown[start - 1].isSpace() &&
                                           shown[start].isDigit();
                EXPECT_FALSE(insideANumber)
                    << "at width " << width << " a line starts: " << shown.mid(start).toStdString();
            }
            layout.endLayout();
        }
        form.reject();
    });
}

// The phrase copied out of the box is the phrase given, ordinary blanks and all.
TEST(TForm1, CopiesThePhraseWithItsOrdinaryBlanks)
{
    TForm1 form;
    auto* memo = form.findChild<QPlainTextEdit*>("Memo1");
    ShowAndAct(form, [&](QWidget*) {
        memo->selectAll();
        memo->copy();
        form.reject();
    });
    // The clipboard is read after the dialog has closed, so the copy must outlast it.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text().toStdString(), kPhrase);
    EXPECT_FALSE(copied->hasHtml()) << "a rich-text copy carries the no-break spaces";
}

TEST(TForm1, IsAFixedDialogWithTheGivenCaptionAndPlace)
{
    // The form is not shown here, so its size, place and flags must be complete once it is
    // constructed.
    TForm1 form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Итог преобразований");
    EXPECT_EQ(form.size(), QSize(373, 88));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.pos(), QPoint(405, 248));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);

    struct Button {
        const char* name;
        const char* hint;
        const char* picture;
    };
    // These buttons show a picture and no text, so the hint has to serve as the accessible name
    // too. BitBtn3 has a caption instead and is checked separately below.
    const std::vector<Button> buttons = {{"BitBtn1", "В Word", ":/dispatch/word.svg"},
                                         {"BitBtn2", "В Excel", ":/dispatch/excel.svg"},
                                         {"BitBtn4", "В буфер обмена", ":/dispatch/clipboard.svg"}};
    for (const auto& [name, hint, picture] : buttons) {
        auto* button = form.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->toolTip().toStdString(), hint);
        EXPECT_EQ(button->accessibleName().toStdString(), hint);
        EXPECT_TRUE(button->text().isEmpty());
        // Drawn as Qt's own SVG icon would draw the picture.
        EXPECT_EQ(button->icon().pixmap(16).toImage(), QIcon(picture).pixmap(16).toImage()) << name;
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(form.findChild<QPushButton*>("BitBtn3")->text().toStdString(), "Отмена");
}

}  // namespace
}  // namespace velmora

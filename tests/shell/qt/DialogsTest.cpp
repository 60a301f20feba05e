/*
 * Drives the real Qt dialogs and the system clipboard with synthetic keys and clicks, then checks
 * what was shown and what the caller got back. A modal dialog blocks its caller, so a test that
 * opens one first queues steps on a ModalDriver; a step gets the open dialog, notes its texts in a
 * container the test owns and closes it or types into it. Only after the blocking call returns are
 * the notes compared. Tests that name a main window for dialogs clear that shared setting before
 * the window is destroyed. The last parts cover command-line arguments and the document chooser.
 */
#include "ShellFixture.h"
#include "platform/runtime/Exceptions.h"
#include "platform/window_services/null/NullWindowServices.h"
#include "settings/RatePrompt.h"
#include "shell/Session.h"
#include "shell/StartUp.h"
#include "shell/qt/ErrorDisplay.h"
#include "shell/qt/QtClipboard.h"
#include "shell/qt/QtUserDialogs.h"
#include "shell/qt/TAboutBox.h"
#include "shell/qt/TForm1.h"
#include "shell/qt/widgets/DialogOwner.h"
#include "tests/support/FakeMainWindowView.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/RecordingWordProcessor.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <ostream>

namespace velmora {
namespace {

using testing::ModalDriver;
using testing::ScriptedDialogs;
using MainWindowDialogs = testing::ShellFixture;

// What one message box showed. The strings are UTF-8, so they compare directly with the literals
// in the tests.
struct SeenMessage {
    std::string text;
    std::string caption;
    QMessageBox::Icon icon;
    bool operator==(const SeenMessage&) const = default;
    // The icon takes part in the comparison but is not printed: two messages that look alike in a
    // failure report differ in their icon.
    friend void PrintTo(const SeenMessage& m, std::ostream* out) { *out << m.caption << ": " << m.text; }
};

// The returned step keeps a reference to seen, so the vector must outlive the driver that runs the
// step.
ModalDriver::Step AcceptMessage(std::vector<SeenMessage>& seen)
{
    return [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed ASSERT leaves only this lambda, not the test, and needs a lambda that returns
        // void.
        ASSERT_NE(box, nullptr);
        seen.push_back({box->text().toStdString(), box->windowTitle().toStdString(), box->icon()});
        // Return presses the default button and closes the box, so its texts are noted before the
        // key is sent.
        QTest::keyClick(box, Qt::Key_Return);
    };
}

// One showing of the rate prompt, taken before anything is typed. It has no comparison operator;
// the tests check the fields they care about one by one.
struct SeenPrompt {
    std::string caption;
    std::string prompt;
    std::string text;
    bool allSelected = false;
    int maxLength = 0;
    std::vector<std::string> buttons;
};

// Notes what the rate prompt shows, then types the answer and presses
// Enter, or presses Esc when there is none.
ModalDriver::Step AnswerPrompt(std::vector<SeenPrompt>& seen, std::optional<QString> answer)
{
    // The answer is captured by value because the step runs after this function has returned; seen
    // is a reference and must still be alive then.
    return [&seen, answer](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // Comparing the selection with the whole text tells whether typing would replace it. An
        // empty field also counts as all selected, since both strings are empty.
        SeenPrompt prompt{dialog->windowTitle().toStdString(),
                          dialog->labelText().toStdString(),
                          field->text().toStdString(),
                          field->selectedText() == field->text(),
                          field->maxLength(),
                          {}};
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
            prompt.buttons.push_back(button->text().toStdString());
        seen.push_back(prompt);
        if (!answer) {
            QTest::keyClick(field, Qt::Key_Escape);
            return;
        }
        // setText replaces the whole content, so the answer does not depend on what was selected.
        field->setText(*answer);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

// Qt's Russian texts are loaded as in the program, so that the test sees
// whether the prompt's buttons keep their English captions.
class RussianQtTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When no Russian file is found, nothing is installed and Qt keeps its built-in English
        // texts.
        if (m_translator.load(QLocale(QLocale::Russian), "qtbase", "_",
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&m_translator);
    }
    // Removing a translator that was never installed merely returns false, so no flag is needed
    // for the case where loading failed.
    void TearDown() override { QApplication::removeTranslator(&m_translator); }

private:
    // The application does not take ownership of an installed translator, so it lives in the
    // fixture and is removed before it is destroyed.
    QTranslator m_translator;
};

using RatePromptDialog = RussianQtTexts;

// Seven dialogs in turn: "0" is refused twice as not positive, "18.5" is refused as invalid
// because of its point, and " 20,5 " is taken as 20.5 with the blanks around it ignored. That
// makes four prompts and three messages.
TEST_F(RatePromptDialog, LoopsWithTheRealPromptUntilTheRateIsPositive)
{
    QtUserDialogs dialogs;
    std::vector<SeenPrompt> prompts;
    std::vector<SeenMessage> messages;
    ModalDriver driver;
    driver.Then(AnswerPrompt(prompts, "0"))
        .Then(AcceptMessage(messages))
        .Then(AnswerPrompt(prompts, "0"))
        .Then(AcceptMessage(messages))
        .Then(AnswerPrompt(prompts, "18.5"))
        .Then(AcceptMessage(messages))
        .Then(AnswerPrompt(prompts, " 20,5 "));
    // The rate goes in as the text first offered, here "18", and the accepted value comes back
    // through the same variable.
    float rate = 18.0f;
    RunRatePrompt(rate, dialogs);

    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_FLOAT_EQ(rate, 20.5f);
    ASSERT_EQ(prompts.size(), 4u);
    EXPECT_EQ(prompts[0].caption, "Установка НДС");
    EXPECT_EQ(prompts[0].prompt, "Введите НДС");
    EXPECT_EQ(prompts[0].text, "18");
    EXPECT_TRUE(prompts[0].allSelected);
    EXPECT_EQ(prompts[0].maxLength, 255);
    // Sorted in a copy, because the order of the buttons in the box depends on the platform's
    // layout.
    std::vector<std::string> buttons = prompts[0].buttons;
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Cancel", "OK"}));
    EXPECT_EQ(prompts[1].text, "0") << "the refused rate is offered again";
    EXPECT_EQ(prompts[2].text, "0");
    const SeenMessage notPositive{"Процентная ставка НДС должна быть больше нуля.", "Внимание!",
                                  QMessageBox::Warning};
    const SeenMessage invalid{"Вы ввели данные, содержащие недопустимые символы.", "Внимание!", QMessageBox::Warning};
    EXPECT_EQ(messages, (std::vector<SeenMessage>{notPositive, notPositive, invalid}));
}

// Esc, Cancel and the close box all leave the loop with the rate it started
// with, also after a refused entry had changed it.
TEST_F(RatePromptDialog, EscCancelAndTheCloseBoxLeaveAfterARefusedZero)
{
    // Each way out is paired with a name that marks its failures. All three run as the third step,
    // after the refused "0" and its message.
    const std::vector<std::pair<const char*, ModalDriver::Step>> ways = {
        {"Esc", [](QWidget* modal) { QTest::keyClick(modal->findChild<QLineEdit*>(), Qt::Key_Escape); }},
        {"Cancel",
         [](QWidget* modal) {
             auto* box = modal->findChild<QDialogButtonBox*>();
             QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
         }},
        {"close box",
         [](QWidget* modal) {
             // An unconfirmed 99 is left in the field, so the case also shows that closing
             // discards typed text.
             modal->findChild<QLineEdit*>()->setText("99");
             modal->close();
         }},
    };
    for (const auto& [way, leave] : ways) {
        QtUserDialogs dialogs;
        std::vector<SeenPrompt> prompts;
        std::vector<SeenMessage> messages;
        ModalDriver driver;
        driver.Then(AnswerPrompt(prompts, "0")).Then(AcceptMessage(messages)).Then(leave);
        // The starting rate differs from both the refused 0 and the typed 99, so a rate left over
        // from either would show. The comparison below can be exact because the same float must
        // come back.
        float rate = 18.5f;
        RunRatePrompt(rate, dialogs);
        EXPECT_TRUE(driver.AllStepsRan()) << way;
        EXPECT_FALSE(driver.TimedOut()) << way;
        EXPECT_EQ(rate, 18.5f) << way;
        EXPECT_EQ(messages.size(), 1u) << way;
    }
}

TEST(MessageBoxes, ShowTheTextCaptionAndIconGiven)
{
    QtUserDialogs dialogs;
    std::vector<SeenMessage> seen;
    ModalDriver driver;
    // ShowMessage returns only once its box is closed, so the two queued steps meet the boxes in
    // the order of the calls.
    driver.Then(AcceptMessage(seen)).Then(AcceptMessage(seen));
    dialogs.ShowMessage("Нет загруженного документа MS Word.", "Ошибка", MessageIcon::Error);
    dialogs.ShowMessage("<b>Не удается</b>", "Внимание!", MessageIcon::Warning);
    EXPECT_EQ(seen,
              (std::vector<SeenMessage>{{"Нет загруженного документа MS Word.", "Ошибка", QMessageBox::Critical},
                                        {"<b>Не удается</b>", "Внимание!", QMessageBox::Warning}}));
}

// An error text as thrown and as the message box is to show it.
struct FullStopCase {
    const char* text;
    const char* shown;
    friend void PrintTo(const FullStopCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class GeneralErrorDisplay : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(GeneralErrorDisplay, ShowsTheErrorWithAFullStopUnderTheProgramName)
{
    std::vector<SeenMessage> seen;
    ModalDriver driver;
    driver.Then(AcceptMessage(seen));
    // Reaching the assignment after RunHandler shows that the exception ended inside it and the
    // program can carry on.
    bool wentOn = false;
    RunHandler([&] { throw Exception(GetParam().text); });
    wentOn = true;
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(seen, (std::vector<SeenMessage>{{GetParam().shown, "Velmora", QMessageBox::Critical}}));
}

// A full stop is added only when the text does not end in one: the empty text becomes ".", while
// "Сбой..." keeps its three.
INSTANTIATE_TEST_SUITE_P(Texts, GeneralErrorDisplay,
                         ::testing::Values(FullStopCase{"Operation aborted", "Operation aborted."},
                                           FullStopCase{"Ошибка связи.", "Ошибка связи."}, FullStopCase{"", "."},
                                           FullStopCase{"Сбой...", "Сбой..."}));

TEST(GeneralErrorDisplayHandlers, StandardErrorsToo_SilentAbortShowsNothing)
{
    std::vector<SeenMessage> seen;
    ModalDriver driver(std::chrono::milliseconds(1500));
    driver.Then(AcceptMessage(seen));
    // An exception from outside the program's own Exception class is shown by its what() text,
    // with the same added full stop and caption.
    RunHandler([] { throw std::runtime_error("bad_alloc"); });
    RunHandler([] { Abort(); });
    EXPECT_EQ(seen, (std::vector<SeenMessage>{{"bad_alloc.", "Velmora", QMessageBox::Critical}}));
    // A box opened by Abort() would raise this count to two.
    EXPECT_EQ(driver.DialogsSeen(), 1);
}

TEST(AboutBox, ShowsTheProgramAndVersionAndFreesItselfOnEnter)
{
    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    std::vector<QPointer<TAboutBox>> boxes;
    std::vector<std::string> texts;
    for (int round = 0; round < 3; ++round) {
        ModalDriver driver;
        driver.Then([&](QWidget* modal) {
            auto* box = qobject_cast<TAboutBox*>(modal);
            ASSERT_NE(box, nullptr);
            boxes.emplace_back(box);
            texts = {box->windowTitle().toStdString(), box->findChild<QLabel*>("ProductName")->text().toStdString(),
                     box->findChild<QLabel*>("Version")->text().toStdString()};
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Nothing here deletes the box; it has to free itself once it is closed.
        TAboutBox* box = new TAboutBox();
        box->exec();
        EXPECT_TRUE(driver.AllStepsRan());
    }
    // No event loop runs in the test body, so a deletion put off with deleteLater() would stay
    // pending; this call carries it out before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(boxes.size(), 3u);
    for (const QPointer<TAboutBox>& box : boxes)
        EXPECT_TRUE(box.isNull());
    EXPECT_EQ(texts, (std::vector<std::string>{"О программе", "Velmora", "Версия 1.6"}));
}

TEST_F(MainWindowDialogs, AboutButtonOpensAFreshBoxEachTime)
{
    CreateWindow();
    std::vector<QPointer<QWidget>> boxes;
    ModalDriver driver;
    // EXPECT rather than ASSERT, so that a dialog of the wrong type is still closed and the click
    // that opened it can return.
    auto closeBox = [&](QWidget* modal) {
        EXPECT_NE(qobject_cast<TAboutBox*>(modal), nullptr);
        boxes.emplace_back(modal);
        modal->close();
    };
    driver.Then(closeBox).Then(closeBox);
    QTest::mouseClick(ToolButton("About"), Qt::LeftButton);
    QTest::mouseClick(ToolButton("About"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].isNull());
    EXPECT_TRUE(boxes[1].isNull());
}

// Every dialog the window opens is owned by it and, while the window stays
// on top, stays on top too, so that no window manager can put the window
// over its own modal dialog.
class DialogOwnership : public testing::ShellFixture {
protected:
    void OpenEveryDialog(bool onTop)
    {
        CreateWindow();
        // The window must be visible before the dialogs open, since a hidden main window is not
        // used as an owner. Showing it also creates the window handle that the check compares
        // with.
        window->show();
        SetMainWindowForDialogs(window.get());
        if (onTop)
            QTest::mouseClick(ToolButton("ToolButton1"), Qt::LeftButton);
        ASSERT_EQ(WindowStaysOnTop(), onTop);

        QtUserDialogs realDialogs;
        // The form is a local with the window as its parent. It is destroyed first and takes
        // itself off the parent's child list, so it is not deleted twice.
        TForm1 resultForm(window.get());
        std::vector<std::string> seen;
        // Checks ownership at both levels: parentWidget() is Qt's own relation, while
        // transientParent() is what the window system is told. The handle exists only once the
        // dialog has a native window, hence the ASSERT before it is used.
        auto checkOwner = [&, onTop](QWidget* modal) {
            seen.push_back(modal->metaObject()->className());
            EXPECT_EQ(modal->parentWidget(), window.get()) << seen.back();
            EXPECT_EQ(modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop) << seen.back();
            ASSERT_NE(modal->windowHandle(), nullptr);
            EXPECT_EQ(modal->windowHandle()->transientParent(), window->windowHandle()) << seen.back();
            qobject_cast<QDialog*>(modal)->reject();
        };
        ModalDriver driver;
        // One step for each of the five dialogs opened below; the list of class names then fixes
        // both their number and their order.
        for (int i = 0; i < 5; ++i)
            driver.Then(checkOwner);
        realDialogs.ShowMessage("Нет загруженного документа MS Word.", "Ошибка", MessageIcon::Error);
        realDialogs.InputBox("Установка НДС", "Введите НДС", "18");
        QTest::mouseClick(ToolButton("About"), Qt::LeftButton);
        RunHandler([] { throw Exception("Сбой"); });
        resultForm.ShowModal("0,50 руб. (Ноль рублей, 50 коп.)");
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_EQ(seen, (std::vector<std::string>{"QMessageBox", "QInputDialog", "velmora::TAboutBox", "QMessageBox",
                                                  "velmora::TForm1"}));
        // The fixture destroys the window later, so the setting must not keep pointing to it.
        SetMainWindowForDialogs(nullptr);
    }
};

TEST_F(DialogOwnership, EveryDialogBelongsToTheWindow)
{
    OpenEveryDialog(false);
}

TEST_F(DialogOwnership, EveryDialogStaysAboveAWindowThatStaysOnTop)
{
    OpenEveryDialog(true);
}

TEST(DialogOwner, IsTheModalDialogInFrontElseTheShownMainWindow)
{
    QWidget mainWindow;
    SetMainWindowForDialogs(&mainWindow);
    EXPECT_EQ(DialogOwner(), nullptr) << "a hidden main window owns nothing";
    mainWindow.show();
    EXPECT_EQ(DialogOwner(), &mainWindow);
    QDialog modal(&mainWindow);
    QWidget* ownerWhileOpen = nullptr;
    // exec() blocks, so the question is asked from a zero timer that fires in the dialog's own
    // event loop, while the dialog is in front. reject() then lets exec() return.
    QTimer::singleShot(0, &modal, [&] {
        ownerWhileOpen = DialogOwner();
        modal.reject();
    });
    modal.exec();
    EXPECT_EQ(ownerWhileOpen, &modal);
    SetMainWindowForDialogs(nullptr);
}

// The rate set by one button must reach the next conversion without a restart: 10 % of 1234,50 is
// 123,45, which gives 1357,95.
TEST_F(MainWindowDialogs, SetNDSRunsTheRatePromptOnTheSharedRate)
{
    CreateWindow();
    dialogs.answers = {ScriptedDialogs::Ok("10")};
    QTest::mouseClick(ToolButton("SetNDS"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(state.NDSRate, 10.0f);
    Field("Edit2")->setText("1234,5");
    QTest::mouseClick(Button("Button3"), Qt::LeftButton);
    EXPECT_EQ(
        resultDialog.shown.at(0),
        "1 234,50 руб., НДС- 123,45 руб., итого 1 357,95 руб. (Одна тысяча триста пятьдесят семь рублей, 95 коп.)");
}

TEST(SystemClipboard, HoldsExactlyTheTextPut)
{
    QtClipboard clipboard;
    const std::string phrase = "0,50 руб. (Ноль рублей, 50 коп.)";
    clipboard.SetText(phrase);
    // Read once through Qt and once through the class, so that an error in writing is told apart
    // from one in reading.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), phrase);
    EXPECT_EQ(clipboard.Text(), phrase);
}

// The same text put again is a change too; so is anything another user of
// the clipboard puts there, a picture say.
TEST(SystemClipboard, CountsEveryChangeWhateverItHolds)
{
    QtClipboard clipboard;
    clipboard.SetText("наличными.");
    const uint64_t first = clipboard.ChangeCount();
    // Asking for the count is not itself a change.
    EXPECT_EQ(clipboard.ChangeCount(), first);
    clipboard.SetText("наличными.");
    const uint64_t second = clipboard.ChangeCount();
    // Only a difference is required; by how much the count moves is left open.
    EXPECT_NE(second, first);
    QImage picture(4, 4, QImage::Format_RGB32);
    // A new QImage of a given size has undefined pixels until it is filled.
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_NE(clipboard.ChangeCount(), second);
    EXPECT_EQ(clipboard.Text(), "");
}

struct ArgumentsCase {
    std::vector<const char*> arguments;
    bool wordMode;
    // Brackets and a visible \t keep empty and blank arguments readable in a failure.
    friend void PrintTo(const ArgumentsCase& c, std::ostream* out)
    {
        if (c.arguments.empty())
            *out << "none";
        for (const char* a : c.arguments)
            *out << '[' << QString(a).replace('\t', "\\t").toStdString() << ']';
    }
};

class StartUpArguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(StartUpArguments, OnlyALowerCaseWFirstAsksForTheWordMode)
{
    // The first entry is the program's name, as main receives it. The casts only match the char**
    // type; the pointers lead to string literals, which must not be written to.
    std::vector<char*> argv = {const_cast<char*>("velmora")};
    for (const char* argument : GetParam().arguments)
        argv.push_back(const_cast<char*>(argument));
    EXPECT_EQ(AsksForWordMode(ArgumentText(static_cast<int>(argv.size()), argv.data())), GetParam().wordMode);
}

// The first character that is not a blank decides: " \tw" and an empty argument before "w" count,
// whereas "x" or "-" in front of the w does not.
INSTANTIATE_TEST_SUITE_P(CommandLines, StartUpArguments,
                         ::testing::Values(ArgumentsCase{{"w"}, true}, ArgumentsCase{{"wx"}, true},
                                           ArgumentsCase{{"word", "x"}, true}, ArgumentsCase{{" \tw"}, true},
                                           ArgumentsCase{{"", "w"}, true}, ArgumentsCase{{"W"}, false},
                                           ArgumentsCase{{}, false}, ArgumentsCase{{"x", "w"}, false},
                                           ArgumentsCase{{"-w"}, false}));

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The document chooser for the keyboard: the list has the focus with the
// first document selected; the arrows move (and stop at the ends), Enter
// takes the selected one, Esc none.
struct ChooserKeysCase {
    // Also used as the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<Qt::Key> keys;
    // Zero-based position in the list passed in, or no value when the dialog is left without a
    // choice.
    std::optional<std::size_t> picked;
};

void PrintTo(const ChooserKeysCase& c, std::ostream* out)
{
    *out << c.name;
}

class DocumentChooserKeys : public ::testing::TestWithParam<ChooserKeysCase> {};

TEST_P(DocumentChooserKeys, PickWithTheKeyboard)
{
    QtUserDialogs dialogs;
    QStringList listed;
    QString caption;
    testing::ModalDriver driver;
    driver.Then([&](QWidget* modal) {
        caption = modal->windowTitle();
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("Documents"));
        ASSERT_NE(list, nullptr);
        // keyClick sends to the list directly, whatever has the focus, so the focus is checked
        // separately.
        ASSERT_EQ(modal->focusWidget(), list);
        for (int i = 0; i < list->count(); ++i)
            listed.append(list->item(i)->text());
        // The last key of a case must be one that closes the dialog, or ChooseDocument would not
        // return. The list is read before this, while it is sure to exist.
        for (Qt::Key key : GetParam().keys)
            QTest::keyClick(list, key);
    });
    EXPECT_EQ(dialogs.ChooseDocument({"Договор.odt", "Счёт.odt", "Без имени 1"}), GetParam().picked);
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(caption, QStringLiteral("Выбор документа"));
    EXPECT_EQ(listed, (QStringList{"Договор.odt", "Счёт.odt", "Без имени 1"}));
}

// Three Downs from position 0 go to 1, 2 and again 2. Both Return and the keypad's Enter are
// tried, and Esc after a move still picks nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, DocumentChooserKeys,
    ::testing::Values(
        ChooserKeysCase{"EnterTakesTheFirst", {Qt::Key_Return}, 0},
        ChooserKeysCase{"DownThenEnter", {Qt::Key_Down, Qt::Key_Enter}, 1},
        ChooserKeysCase{"DownStopsAtTheLast", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 2},
        ChooserKeysCase{"UpAgain", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, 0},
        ChooserKeysCase{"EscTakesNone", {Qt::Key_Down, Qt::Key_Escape}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora

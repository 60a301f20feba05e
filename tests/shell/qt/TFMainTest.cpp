/*
 * Drives the main window with synthetic keys and clicks, or through the session's logic, and
 * checks what reaches the recorded collaborators. Each test calls CreateWindow() before it touches
 * a control, and sets resultDialog.code before the conversion that is to receive it. A successful
 * conversion takes its amount from Edit1 or Edit2, hands the phrase to the result dialog, acts on
 * the code that comes back and leaves whole rubles in Edit1. Tests that need real keyboard focus
 * first show the window and wait until it is active.
 */
#include "ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <ostream>

namespace velmora {
namespace {

using testing::ScriptedDialogs;
using testing::ShellFixture;

// No VAT is involved here: 1234,5 is only grouped, padded to two decimals and spelled out. The two
// phrases below depend on the rate of 18 that applies when there is no settings file.
constexpr const char* kPhrase1234 = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
// VAT is added on top: 18% of 1234,50 is 222,21, and the sum is 1456,71. The words spell out that
// total, not the amount typed.
constexpr const char* kPhraseWithoutVat =
    "1 234,50 руб., НДС- 222,21 руб., итого 1 456,71 руб. (Одна тысяча четыреста пятьдесят шесть рублей, 71 коп.)";
// VAT is taken out of the amount: 1234,50 / 1,18 = 1046,186..., rounded to 1046,19. The tax is the
// remaining 188,31, so both parts add up to 1234,50 again.
constexpr const char* kPhraseWithVat =
    "1 046,19 руб., НДС- 188,31 руб., итого 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

// Types text key by key, as a keyboard would; Cyrillic goes as key text.
void TypeKeys(QWidget* widget, const QString& text)
{
    // Each character travels as the event's text under Qt::Key_unknown, so the field has to judge
    // the text and not the key code.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// One row of typing and its outcome in a field that starts empty. PrintTo lets GoogleTest name a
// failing row by the typed text instead of dumping the bytes of the struct.
struct KeyCase {
    const char* typed;
    const char* shown;
    int beeps;
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }
};

class KeyFilter : public ShellFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilter, TakesDigitsAndCommasTurnsFullStopsIntoCommasAndBeepsAtTheRest)
{
    CreateWindow();
    for (const char* name : {"Edit1", "Edit2"}) {
        QLineEdit* field = Field(name);
        field->clear();
        // The counter is shared by both fields, so without this reset the beeps of Edit1 would be
        // added to those of Edit2.
        windowServices.beeps = 0;
        TypeKeys(field, QString::fromUtf8(GetParam().typed));
        EXPECT_EQ(field->text().toStdString(), GetParam().shown) << name;
        EXPECT_EQ(windowServices.beeps, GetParam().beeps) << name;
    }
}

// Each refused character beeps once, so 12a3 gives 123 and one beep. Length is a separate matter:
// what comes after the twelfth character is dropped in silence. 12345678901. still has room for
// its comma, 123456789012. has not. Repeated commas pass, because whether the text as a whole is
// an amount is decided only at conversion.
INSTANTIATE_TEST_SUITE_P(Typing, KeyFilter,
                         ::testing::Values(KeyCase{"1234.5", "1234,5", 0}, KeyCase{"1,,2", "1,,2", 0},
                                           KeyCase{"12a3", "123", 1}, KeyCase{" -+", "", 3}, KeyCase{"жЖ5", "5", 2},
                                           KeyCase{"1234567890123", "123456789012", 0},
                                           KeyCase{"12345678901.", "12345678901,", 0},
                                           KeyCase{"123456789012.", "123456789012", 0}));

TEST_F(ShellFixture, KeysWithoutACharacterEditAsUsualWithoutABeep)
{
    CreateWindow();
    QLineEdit* field = Field("Edit2");
    TypeKeys(field, "1234");
    // Starting from 1234 with the cursor at the end, Left and Delete remove the 4, Home and Delete
    // the 1, End and Backspace the 3, which leaves 2. A filter that treated these keys as refused
    // characters would lose the edits or beep.
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text().toStdString(), "2");
    EXPECT_EQ(windowServices.beeps, 0);
}

TEST_F(ShellFixture, PastingIsNotFilteredButKeepsToTwelveCharacters)
{
    CreateWindow();
    QLineEdit* field = Field("Edit1");
    // This is the application's real clipboard, not the recording one of the fixture, because the
    // line edit's own paste reads from it. Of the fifteen characters the first twelve remain,
    // letters included.
    QGuiApplication::clipboard()->setText("ab1234567890123");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text().toStdString(), "ab1234567890");
    EXPECT_EQ(windowServices.beeps, 0);
}

// edit1After holds the whole rubles of the converted total, not of the amount typed: 1234,5 with
// VAT added comes to 1456,71 and leaves 1456.
struct EnterCase {
    int page;
    const char* field;
    const char* amount;
    const char* phrase;
    const char* edit1After;
    friend void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.field; }
};

class EnterInAField : public ShellFixture, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterInAField, RunsTheConversionOfThePagesDefaultButton)
{
    CreateWindow();
    // The page is chosen before the amount is set, because a page switch copies the text of the
    // field being left into the other field and would overwrite the amount.
    window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(GetParam().page);
    QLineEdit* field = Field(GetParam().field);
    field->setText(GetParam().amount);
    QTest::keyClick(field, Qt::Key_Return);

    EXPECT_EQ(resultDialog.shown, std::vector<std::string>{GetParam().phrase});
    // Edit1 goes through two states: the complete phrase while the dialog is open, then the whole
    // rubles once it has closed. The recording dialog captures the first, which is gone by the
    // time this line runs.
    EXPECT_EQ(resultDialog.edit1WhileOpen, GetParam().phrase) << "the phrase is not cut to the typing limit";
    EXPECT_EQ(Field("Edit1")->text().toStdString(), GetParam().edit1After);
    EXPECT_EQ(state.LastResultText, GetParam().phrase);
    // ResultText ends up empty and LastResultText keeps the phrase. WithoutOffice expects the
    // phrase to remain in ResultText after a failed delivery.
    EXPECT_EQ(state.ResultText, "");
}

// Page 1 has two conversion buttons. The phrase expected there shows that Enter must pick the one
// that adds VAT, not Button2, which takes it out.
INSTANTIATE_TEST_SUITE_P(Pages, EnterInAField,
                         ::testing::Values(EnterCase{0, "Edit1", "1234,5", kPhrase1234, "1234"},
                                           EnterCase{1, "Edit2", "1234,5", kPhraseWithoutVat, "1456"}));

TEST_F(ShellFixture, PriceWithVatRunsFromItsButtonAndItsDefaultFocusKey)
{
    CreateWindow();
    Field("Edit2")->setText("1234,5");
    // The click and the Return key run one conversion each. The phrases can be equal only if the
    // first run leaves the amount in Edit2 alone: a field cut to 1234 would give 1 234,00 the
    // second time.
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    Button("Button2")->setFocus();
    QTest::keyClick(Button("Button2"), Qt::Key_Return);
    EXPECT_EQ(resultDialog.shown, (std::vector<std::string>{kPhraseWithVat, kPhraseWithVat}));
    EXPECT_EQ(Field("Edit1")->text().toStdString(), "1234");
}

TEST_F(ShellFixture, AnInvalidAmountBringsTheWarningAndNoDialog)
{
    CreateWindow();
    // Each character of 12,3,4 would pass the key filter. It is the second comma that makes the
    // amount invalid, which shows only when the whole text is converted.
    Field("Edit2")->setText("12,3,4");
    QTest::mouseClick(Button("Button3"), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages,
              (std::vector<ScriptedDialogs::Message>{
                  {"Вы ввели данные, содержащие недопустимые символы.", "Внимание!", MessageIcon::Warning}}));
    EXPECT_TRUE(resultDialog.shown.empty());
    EXPECT_EQ(state.LastResultText, "");
}

TEST_F(ShellFixture, ClipboardCodePutsExactlyThePhrase)
{
    CreateWindow();
    resultDialog.code = kResultToClipboard;
    Field("Edit1")->setText("1234,5");
    // Calls the logic directly, since the window starts on the page of Edit2 and the button for
    // this mode is on the other one. The scripted code stands for the user's choice in the result
    // dialog.
    session->Logic().ConvertInMode(ConversionMode::AmountInWords);
    EXPECT_EQ(clipboard.history, std::vector<std::string>{kPhrase1234});
    EXPECT_EQ(Field("Edit1")->text().toStdString(), "1234");
}

struct OfficeCase {
    int code;
    const char* message;
    friend void PrintTo(const OfficeCase& c, std::ostream* out) { *out << "code " << c.code; }
};

class WithoutOffice : public ShellFixture, public ::testing::WithParamInterface<OfficeCase> {};

// The fixture's office links report NotRunning, so delivery fails for either code. Only the
// delivery is lost: one error is shown, Edit1 still changes to whole rubles, the phrase stays in
// ResultText, and the clipboard is not used as a fallback.
TEST_P(WithoutOffice, OfficeCodesShowTheMissingDocumentErrorAndTheWholeRubles)
{
    CreateWindow();
    resultDialog.code = GetParam().code;
    Field("Edit1")->setText("1234,5");
    session->Logic().ConvertInMode(ConversionMode::AmountInWords);
    EXPECT_EQ(dialogs.messages,
              (std::vector<ScriptedDialogs::Message>{{GetParam().message, "Ошибка", MessageIcon::Error}}));
    EXPECT_EQ(Field("Edit1")->text().toStdString(), "1234");
    EXPECT_EQ(state.ResultText, kPhrase1234);
    EXPECT_TRUE(clipboard.history.empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, WithoutOffice,
                         ::testing::Values(OfficeCase{kResultToWord, "Нет загруженного документа MS Word."},
                                           OfficeCase{kResultToExcel, "Нет загруженного документа MS Excel."}));

TEST_F(ShellFixture, PageSwitchCarriesTheTextAcrossAndFocusesTheField)
{
    CreateWindow();
    auto* pages = window->findChild<QTabWidget*>("PageControl1");
    // The switch to page 0 below has an effect only from another page, because QTabWidget signals
    // no change when the current index is set again.
    ASSERT_EQ(pages->currentIndex(), 1);
    Field("Edit2")->setText("500");
    pages->setCurrentIndex(0);
    EXPECT_EQ(Field("Edit1")->text().toStdString(), "500");
    EXPECT_EQ(window->focusWidget(), Field("Edit1"));

    // An empty text has to be carried across as well. If the switch skipped it, Edit2 would still
    // show the 500 from before.
    Field("Edit1")->clear();
    pages->setCurrentIndex(1);
    EXPECT_EQ(Field("Edit2")->text().toStdString(), "");
    EXPECT_EQ(window->focusWidget(), Field("Edit2"));
}

TEST_F(ShellFixture, StayOnTopTogglesOnTheSameNativeWindow)
{
    CreateWindow();
    QToolButton* pin = ToolButton("ToolButton1");
    // Changing window flags in Qt can recreate the native window, and an id handed out earlier
    // would then go stale. The id is therefore taken before the first toggle and compared after
    // the second.
    const WindowId before = session->Logic().MainWindowId();
    // The icons are compared as rendered images, because QIcon and QPixmap have no comparison by
    // content.
    const QImage upImage = QIcon(":/shell/pin-up.svg").pixmap(16).toImage();
    const QImage downImage = QIcon(":/shell/pin-down.svg").pixmap(16).toImage();
    ASSERT_FALSE(WindowStaysOnTop());

    QTest::mouseClick(pin, Qt::LeftButton);
    EXPECT_TRUE(pin->isChecked());
    EXPECT_TRUE(WindowStaysOnTop());
    EXPECT_EQ(pin->icon().pixmap(16).toImage(), downImage);

    QTest::mouseClick(pin, Qt::LeftButton);
    EXPECT_FALSE(WindowStaysOnTop());
    EXPECT_EQ(pin->icon().pixmap(16).toImage(), upImage);
    EXPECT_EQ(session->Logic().MainWindowId(), before);
}

TEST_F(ShellFixture, EditActionsFollowTheFocusedFieldAndTheirMenuItems)
{
    CreateWindow();
    window->show();
    QLineEdit* field = Field("Edit1");
    window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
    // QApplication::focusWidget() is null as long as no window of the application is active, so
    // the focus check below needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
    ASSERT_EQ(QApplication::focusWidget(), field);
    // MPaste can be disabled below only if the clipboard is empty. Text left there by an earlier
    // test would enable it.
    QGuiApplication::clipboard()->clear();
    auto item = [&](const char* name) { return window->findChild<QMenu*>("PopupMenu1")->findChild<QAction*>(name); };

    EXPECT_FALSE(item("MCopy")->isEnabled());
    EXPECT_FALSE(item("MPaste")->isEnabled());
    EXPECT_FALSE(item("MUndo")->isEnabled());
    TypeKeys(field, "987");
    field->selectAll();
    EXPECT_TRUE(item("MCopy")->isEnabled());
    EXPECT_TRUE(item("MUndo")->isEnabled());
    item("MCut")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "987");
    EXPECT_EQ(field->text().toStdString(), "");
    EXPECT_TRUE(item("MPaste")->isEnabled());
    // Pasting twice shows how far one undo reaches: it must take back the second paste only, so
    // 987987 becomes 987 and not an empty field.
    item("MPaste")->trigger();
    item("MPaste")->trigger();
    EXPECT_EQ(field->text().toStdString(), "987987");
    item("MUndo")->trigger();
    EXPECT_EQ(field->text().toStdString(), "987");

    // The captions, shortcuts and pictures are matched by index, so an entry added or moved in one
    // list has to be added or moved in the other two.
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"MCopy", "&Копировать"}, {"MCut", "&Вырезать"}, {"MPaste", "Вст&авить"}, {"MUndo", "&Отменить"}};
    const std::vector<QKeySequence> shortcuts = {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                                 QKeySequence::Undo};
    const std::vector<const char*> pictures = {":/shell/copy.svg", ":/shell/cut.svg", ":/shell/paste.svg",
                                               ":/shell/undo.svg"};
    for (size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(item(captions[i].first)->text().toStdString(), captions[i].second);
        EXPECT_EQ(item(captions[i].first)->shortcut(), shortcuts[i]);
        // Drawn as Qt's own SVG icon would draw the picture.
        EXPECT_EQ(item(captions[i].first)->icon().pixmap(16).toImage(), QIcon(pictures[i]).pixmap(16).toImage());
    }
}

// At the forms' base font of 8 point the window has the size it is drawn at.
TEST_F(ShellFixture, WindowHasTheCaptionSizeStartPageAndNamedControls)
{
    const QFont desktopFont = QApplication::font();
    QFont baseFont = desktopFont;
    baseFont.setPointSize(8);
    // The application font is process-wide. It has to be set before the window is created, and it
    // is put back straight afterwards so that later tests get the desktop's font. The size checked
    // below must survive that change back.
    QApplication::setFont(baseFont);
    CreateWindow();
    QApplication::setFont(desktopFont);
    EXPECT_EQ(window->windowTitle().toStdString(), "Orlinex Velmora");
    EXPECT_EQ(window->size(), QSize(281, 156));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->focusWidget(), Field("Edit2"));

    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"Button1", "Преобразовать число в слова "}, {"Button2", "Цена включая НДС"}, {"Button3", "Цена"}};
    for (const auto& [name, hint] : buttons) {
        EXPECT_EQ(Button(name)->toolTip().toStdString(), hint);
        EXPECT_TRUE(Button(name)->font().bold());
        EXPECT_EQ(Button(name)->cursor().shape(), Qt::PointingHandCursor);
    }
    const std::vector<std::pair<const char*, const char*>> tools = {
        {"SetNDS", "Установка НДС"}, {"ToolButton1", "Поверх всех окон"}, {"About", "О программе"}};
    for (const auto& [name, hint] : tools) {
        EXPECT_EQ(ToolButton(name)->toolTip().toStdString(), hint);
        EXPECT_EQ(ToolButton(name)->accessibleName().toStdString(), hint);
        EXPECT_EQ(ToolButton(name)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    // Walks the window's child widgets, so a new control that accepts focus fails here until it
    // has an accessible name. The qt_ prefix marks widgets that Qt creates itself, such as the tab
    // bar.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus && !control->objectName().startsWith("qt_")) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
}

// Tab runs in the form's order on each page, the arrows move within the
// tool bar, and Enter or Space there runs the focused tool button.
TEST_F(ShellFixture, TabFollowsTheFormsOrderAndTheArrowsMoveWithinTheToolBar)
{
    CreateWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
    // Sends each key to the widget that has the focus at that moment and records which one has it
    // afterwards. The calls build on one another, as each starts where the last one ended.
    auto tabOrder = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, int steps) {
        std::vector<std::string> seen;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QWidget* focused = QApplication::focusWidget();
            seen.push_back(focused->objectName().toStdString());
        }
        return seen;
    };
    using Names = std::vector<std::string>;
    ASSERT_EQ(QApplication::focusWidget(), Field("Edit2"));
    EXPECT_EQ(tabOrder(Qt::Key_Tab, Qt::NoModifier, 7),
              (Names{"Button3", "Button2", "qt_tabwidget_tabbar", "SetNDS", "ToolButton1", "About", "Edit2"}));
    EXPECT_EQ(tabOrder(Qt::Key_Backtab, Qt::ShiftModifier, 2), (Names{"About", "ToolButton1"}));
    // The arrows wrap at the ends of the tool bar: Right leads from About to SetNDS, and Left from
    // SetNDS to About.
    EXPECT_EQ(tabOrder(Qt::Key_Right, Qt::NoModifier, 3), (Names{"About", "SetNDS", "ToolButton1"}));
    EXPECT_EQ(tabOrder(Qt::Key_Left, Qt::NoModifier, 2), (Names{"SetNDS", "About"}));
    EXPECT_EQ(tabOrder(Qt::Key_Home, Qt::NoModifier, 1), (Names{"SetNDS"}));

    // The page switch puts the focus in Edit1, from where six steps lead round to Edit1 again.
    // This page has one button, so its circle is one step shorter.
    window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
    EXPECT_EQ(tabOrder(Qt::Key_Tab, Qt::NoModifier, 6),
              (Names{"Button1", "qt_tabwidget_tabbar", "SetNDS", "ToolButton1", "About", "Edit1"}));

    // Enter and Space on the stay-on-top switch press it as a click would.
    ToolButton("ToolButton1")->setFocus();
    QTest::keyClick(ToolButton("ToolButton1"), Qt::Key_Return);
    // Polls instead of checking once, so the press may take effect a little after the key event
    // has returned.
    QTRY_VERIFY(ToolButton("ToolButton1")->isChecked());
    QTest::keyClick(ToolButton("ToolButton1"), Qt::Key_Space);
    QTRY_VERIFY(!ToolButton("ToolButton1")->isChecked());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);

    // A button that cannot be used (stay on top where the platform has none) is passed over.
    ToolButton("ToolButton1")->setEnabled(false);
    // With ToolButton1 disabled, Right goes straight from SetNDS to About and then wraps back to
    // SetNDS.
    ToolButton("SetNDS")->setFocus();
    EXPECT_EQ(tabOrder(Qt::Key_Right, Qt::NoModifier, 2), (Names{"About", "SetNDS"}));
    EXPECT_EQ(tabOrder(Qt::Key_Left, Qt::NoModifier, 1), (Names{"About"}));
}

// Shift+F10 and the Menu key open the fields' menu below the text cursor.
TEST_F(ShellFixture, TheFieldsMenuOpensFromTheKeyboard)
{
    CreateWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
    QLineEdit* field = Field("Edit2");
    auto* menu = window->findChild<QMenu*>("PopupMenu1");
    const std::vector<std::function<void()>> opens = {
        [&] { QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier); },
        [&] {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
            QApplication::sendEvent(field, &request);
        },
    };
    for (const auto& open : opens) {
        QPoint shownAt;
        // Queued before open(), because shownAt is read right after it: the callback has to run
        // while the menu is open, from inside open(). It also closes the menu. A shownAt that is
        // still the default point means that it did not run in time.
        QTimer::singleShot(0, menu, [&] {
            shownAt = menu->pos();
            menu->close();
        });
        open();
        ASSERT_NE(shownAt, QPoint()) << "no menu";
        const QPoint inField = field->mapFromGlobal(shownAt);
        // The menu's corner must lie within the field's width and in its lower half, down to the
        // bottom edge.
        EXPECT_TRUE(inField.x() >= 0 && inField.x() < field->width() && inField.y() > field->height() / 2 &&
                    inField.y() <= field->height())
            << inField.x() << "," << inField.y();
        EXPECT_FALSE(menu->isVisible());
    }
}

TEST_F(ShellFixture, SettingsAreReadAtCreationAndWrittenAtClose)
{
    // The file has to exist before CreateWindow(), which reads it. The rate is then changed in the
    // state only, so the 7 found in the file at the end can come only from closing the window.
    WriteSettingsFile("12.5");
    CreateWindow();
    EXPECT_FLOAT_EQ(state.NDSRate, 12.5f);
    state.NDSRate = 7.0f;
    window->show();
    window->close();
    EXPECT_EQ(SettingsFileContent(), "7");
}

TEST_F(ShellFixture, NoSettingsFileIsWrittenUntilTheWindowCloses)
{
    CreateWindow();
    EXPECT_FLOAT_EQ(state.NDSRate, 18.0f);
    // Destroying the window without closing it must not write the settings. The rate of 18 checked
    // above is the default when no file is found.
    window.reset();
    EXPECT_EQ(SettingsFileContent(), "<missing>");
}

}  // namespace
}  // namespace velmora

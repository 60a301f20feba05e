/*
 * Runs the Qt main window: button, menu, page and key events go through RunHandler to handlers
 * that work on the shared state and the two amount fields. The constructor builds the form and
 * icons first, then the parts that use them, and reads the saved rate last; closing writes it
 * back. Outside word mode the result dialog has to be set before the first conversion, while
 * deliveries go to m_noOffice until others are set. The edit actions follow the focus, the
 * selection and the clipboard.
 */
#include "TFMain.h"

#include "AmountInput.h"
#include "ErrorDisplay.h"
#include "TAboutBox.h"
#include "conversion/ConversionMessages.h"
#include "conversion/ConvertAmount.h"
#include "delivery/ResultDispatch.h"
#include "platform/qt/DialogOwner.h"
#include "platform/qt/FitToFont.h"
#include "platform/qt/SvgIcon.h"
#include "settings/RatePrompt.h"
#include "settings/SettingsFile.h"
#include "ui_TFMain.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTabBar>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// The macro declares a function of the global namespace, so it has to be expanded outside velmora.
static void InitShellResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace velmora {
namespace {

// Indexes into m_imageList2; they must match the order in which the constructor loads its files.
enum ToolImage { kOnTopOff = 0, kOnTopOn = 1, kVatRate = 2, kAboutImage = 3 };

// CustomizeWindowHint turns off the default hints, so only those listed apply. There is no
// maximize button, in keeping with the fixed size.
constexpr Qt::WindowFlags kMainWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                             Qt::WindowCloseButtonHint;

QList<QIcon> LoadIcons(std::initializer_list<const char*> paths)
{
    QList<QIcon> icons;
    for (const char* path : paths)
        icons.append(SvgIcon(QString::fromLatin1(path)));
    return icons;
}

// A context menu item that stands for an edit action: its caption, picture,
// shortcut and enabled state follow the action, and choosing it runs it.
QAction* MenuItemFor(QAction* action, const char* name, QMenu* menu)
{
    auto* item = new QAction(action->icon(), action->text(), menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(action->shortcut());
    // With this context the item does not compete with the action's own window-wide shortcut; two
    // equal active shortcuts would be ambiguous to Qt.
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setEnabled(action->isEnabled());
    // Only the enabled state is carried over later; caption, picture and shortcut are copied once,
    // above.
    QObject::connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    menu->addAction(item);
    return item;
}

// "100\r\n200" gives "100", text without a line break comes back whole, and text that starts with
// a break gives an empty string.
QString FirstLine(const QString& text)
{
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

}  // namespace

TFMain::TFMain(UMainState& state, UserDialogs& dialogs, Clipboard& clipboard, QWidget* parent)
    : QWidget(parent, kMainWindowFlags),
      m_ui(std::make_unique<Ui::TFMain>()),
      m_state(state),
      m_dialogs(dialogs),
      m_clipboard(clipboard),
      m_noOffice(dialogs),
      m_deliveries(&m_noOffice)
{
    InitShellResources();
    m_ui->setupUi(this);
    // The wrapper keeps a reference to Edit1, which exists only after setupUi.
    m_edit1Field = std::make_unique<LineEditTextField>(*m_ui->Edit1);
    m_imageList1 = LoadIcons({":/shell/copy.svg", ":/shell/cut.svg", ":/shell/paste.svg", ":/shell/undo.svg"});
    m_imageList2 =
        LoadIcons({":/shell/pin-up.svg", ":/shell/pin-down.svg", ":/shell/vat.svg", ":/shell/about.svg"});

    SetUpWindow();
    SetUpToolBar();
    SetUpEditActions();
    SetUpAmountField(*m_ui->Edit1, *m_ui->Button1);
    SetUpAmountField(*m_ui->Edit2, *m_ui->Button3);
    ConnectHandlers();
    FormCreate();
}

// The application-wide signals would otherwise reach the half-destroyed
// window while its fields go away.
TFMain::~TFMain()
{
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
}

void TFMain::SetUpWindow()
{
    QFont tabFont = m_ui->PageControl1->tabBar()->font();
    // Set before the fitting below, so that the form is fitted with the tabs already bold.
    tabFont.setBold(true);
    m_ui->PageControl1->tabBar()->setFont(tabFont);
    FitFormToFont(*this, {m_ui->ToolBar1});
    // Freezes whatever size the font fitting has left; called earlier, it would fix the size from
    // before it.
    setFixedSize(size());
    move(346, 241);
    setWindowIcon(SvgIcon(QStringLiteral(":/shell/velmora.svg")));
    m_ui->PageControl1->tabBar()->setDrawBase(false);
    m_ui->ToolBar1->raise();
    m_ui->Edit2->setFocus();
    // The native window exists from the start: the window walk of the
    // deliveries and the stay-on-top switch work on it.
    winId();
}

void TFMain::SetUpToolBar()
{
    m_ui->SetNDS->setIcon(m_imageList2[kVatRate]);
    m_ui->ToolButton1->setIcon(m_imageList2[kOnTopOff]);
    m_ui->About->setIcon(m_imageList2[kAboutImage]);
}

void TFMain::SetUpEditActions()
{
    ActionList1 = new QActionGroup(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // The target field is looked up when the action is triggered, not when it is made, so one
    // action serves both fields. Without a target the trigger does nothing.
    auto makeAction = [this](const char* name, const char* caption, QKeySequence shortcut, int image,
                             std::function<void(QLineEdit&)> operation) {
        auto* action = new QAction(m_imageList1[image], QString::fromUtf8(caption), ActionList1);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, operation] {
            if (QLineEdit* field = ActionTarget())
                RunHandler([&] { operation(*field); });
        });
        // A shortcut works only once its action belongs to a widget; membership of the group is
        // not enough.
        addAction(action);
        return action;
    };
    EditCopy1 = makeAction("EditCopy1", "&Копировать", QKeySequence(Qt::CTRL | Qt::Key_C), 0,
                           [](QLineEdit& field) { field.copy(); });
    EditCut1 = makeAction("EditCut1", "&Вырезать", QKeySequence(Qt::CTRL | Qt::Key_X), 1,
                          [](QLineEdit& field) { field.cut(); });
    // Uses PasteInto rather than the line edit's own paste, so that the menu and the keyboard cut
    // the text alike.
    EditPaste1 = makeAction("EditPaste1", "Вст&авить", QKeySequence(Qt::CTRL | Qt::Key_V), 2,
                            [this](QLineEdit& field) { PasteInto(field); });
    EditUndo1 = makeAction("EditUndo1", "&Отменить", QKeySequence(Qt::CTRL | Qt::Key_Z), 3,
                           [](QLineEdit& field) { field.undo(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The menu items copy from the actions, which therefore have to exist by now.
    MCopy = MenuItemFor(EditCopy1, "MCopy", PopupMenu1);
    MCut = MenuItemFor(EditCut1, "MCut", PopupMenu1);
    MPaste = MenuItemFor(EditPaste1, "MPaste", PopupMenu1);
    MUndo = MenuItemFor(EditUndo1, "MUndo", PopupMenu1);

    // The clipboard decides whether pasting is possible, and the focus decides which field the
    // actions work on; either can change without the window doing anything.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TFMain::UpdateEditActions);
    connect(qApp, &QApplication::focusChanged, this, &TFMain::UpdateEditActions);
    UpdateEditActions();
}

void TFMain::SetUpAmountField(QLineEdit& field, QAbstractButton& defaultButton)
{
    field.installEventFilter(this);
    // Enter clicks the button of the field's own page: Button1 for Edit1, Button3 for Edit2.
    connect(&field, &QLineEdit::returnPressed, &defaultButton, &QAbstractButton::click);
    connect(&field, &QLineEdit::customContextMenuRequested, this,
            [this, &field](const QPoint& position) { RunHandler([&] { ShowFieldMenu(field, position); }); });
    connect(&field, &QLineEdit::selectionChanged, this, &TFMain::UpdateEditActions);
    connect(&field, &QLineEdit::textChanged, this, &TFMain::UpdateEditActions);
}

void TFMain::ConnectHandlers()
{
    // All three buttons share one handler, which tells them apart by object name; renaming a
    // button in the form would break the choice of mode.
    for (QPushButton* button : {m_ui->Button1, m_ui->Button2, m_ui->Button3})
        connect(button, &QPushButton::clicked, this, [this, button] { RunHandler([&] { Button1Click(button); }); });
    connect(m_ui->SetNDS, &QToolButton::clicked, this, [this] { RunHandler([&] { SetNDSClick(); }); });
    connect(m_ui->ToolButton1, &QToolButton::clicked, this, [this] { RunHandler([&] { ToolButton1Click(); }); });
    connect(m_ui->About, &QToolButton::clicked, this, [this] { RunHandler([&] { AboutClick(); }); });
    // Connected after setupUi, so a page selected while the form is being built copies no amount.
    connect(m_ui->PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { RunHandler([&] { PageControl1Change(index); }); });
}

void TFMain::SetResultDialog(ResultDialog& dialog)
{
    // Only the address is kept, so the dialog must stay alive as long as conversions can run.
    m_resultDialog = &dialog;
}

void TFMain::SetOfficeDeliveries(OfficeDeliveries& deliveries)
{
    m_deliveries = &deliveries;
}

void TFMain::SetWindowServices(WindowServices* services)
{
    // Null is allowed: Beep then uses the toolkit's own sound.
    m_windowServices = services;
}

void TFMain::SetWordModeConversionFailed(std::function<void()> handler)
{
    m_wordModeConversionFailed = std::move(handler);
}

// A null sender gives an empty name, and a name that stands for no mode ends the click without
// touching the fields or the state.
void TFMain::Button1Click(QObject* Sender)
{
    const auto mode = ConversionModeForButton(Sender ? Sender->objectName().toStdString() : std::string());
    if (!mode)
        return;
    const ConversionOutcome outcome =
        ConvertAmount(*mode, m_edit1Field->Text(), m_ui->Edit2->text().toStdString(), m_state);
    // Written before the outcome is tested, so Edit1 changes on failure too.
    m_edit1Field->SetText(outcome.edit1Text);
    if (!outcome.Succeeded()) {
        m_dialogs.ShowMessage(ConversionErrorMessage(outcome.error), kWarningCaption, MessageIcon::Warning);
        if (m_state.WordMode && m_wordModeConversionFailed)
            m_wordModeConversionFailed();
        return;
    }
    if (!m_resultDialog && !m_state.WordMode)
        throw std::logic_error("the result dialog is not set");
    DispatchContext context{m_state, *m_edit1Field, *m_resultDialog, *m_deliveries, m_clipboard};
    DispatchResult(context);
}

void TFMain::SetNDSClick()
{
    RunRatePrompt(m_state.NDSRate, m_dialogs);
}

void TFMain::FormClose()
{
    SaveSettings(m_state.NDSRate, m_dialogs);
}

void TFMain::FormCreate()
{
    LoadSettings(m_state.NDSRate, m_dialogs);
}

// Serves both amount fields. True means the key has been dealt with here; false lets the line edit
// handle it.
bool TFMain::Edit1KeyPress(QLineEdit& field, QKeyEvent& key)
{
    // Tested first, so that the platform's paste keys get the first-line cut and the limit of
    // PasteInto.
    if (key.matches(QKeySequence::Paste)) {
        PasteInto(field);
        return true;
    }
    if (!TypesCharacter(key))
        return false;

    QString accepted;
    bool refused = false;
    for (QChar typed : key.text()) {
        if (const auto taken = FilterTypedCharacter(typed))
            accepted += *taken;
        else
            refused = true;
    }
    if (refused)
        Beep();
    // A typed "5" that fits is left to the line edit. A "." has become "," and so differs from the
    // key's text: it is inserted here and the key is consumed. A refused letter leaves accepted
    // empty and is consumed as well.
    if (accepted == key.text() && RoomLeft(field) >= accepted.size())
        return false;
    InsertWithinLimit(field, accepted);
    return true;
}

void TFMain::ToolButton1Click()
{
    // The button has already toggled when the click arrives, so this is the new state.
    const bool down = m_ui->ToolButton1->isChecked();
    m_ui->ToolButton1->setIcon(m_imageList2[down ? kOnTopOn : kOnTopOff]);
    SetStayOnTop(down);
}

void TFMain::AboutClick()
{
    auto* box = new TAboutBox(this);
    KeepAboveOwner(*box);
    box->exec();
}

void TFMain::PageControl1Change(int index)
{
    // The index is that of the page now shown, and the amount comes from the other one; -1, Qt's
    // value for no page, matches neither branch. setText also clears the undo history, so Undo
    // cannot bring back the amount from before the switch.
    if (index == 0) {
        m_ui->Edit1->setText(m_ui->Edit2->text());
        m_ui->Edit1->setFocus();
    } else if (index == 1) {
        m_ui->Edit2->setText(m_ui->Edit1->text());
        m_ui->Edit2->setFocus();
    }
}

bool TFMain::IsStayOnTop() const
{
    // Asks the native window rather than the widget's copy of the flags; without a native window
    // the answer is false.
    const QWindow* window = windowHandle();
    return window && window->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// Changing the flag through the widget would recreate the native window and
// give it a new id; the existing window takes the flag instead, and the
// widget's copy of the flags is kept in step without touching the window.
void TFMain::SetStayOnTop(bool on)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, on);
}

void TFMain::Beep()
{
    if (m_windowServices)
        m_windowServices->Beep();
    else
        QApplication::beep();
}

void TFMain::ShowFieldMenu(QLineEdit& field, const QPoint& position)
{
    field.setFocus(Qt::PopupFocusReason);
    // Remembered because the focus may leave the field while the menu is open. It has to be set
    // before the update, which reads it through ActionTarget, and may be cleared only after exec
    // returns, since the chosen action runs inside exec.
    m_menuField = &field;
    UpdateEditActions();
    PopupMenu1->exec(field.mapToGlobal(position));
    m_menuField = nullptr;
}

QLineEdit* TFMain::ActionTarget() const
{
    // A focused amount field wins over the one whose menu is open. The result is null when there
    // is neither, and callers must test for it.
    QWidget* focused = QApplication::focusWidget();
    if (focused == m_ui->Edit1 || focused == m_ui->Edit2)
        return static_cast<QLineEdit*>(focused);
    return m_menuField;
}

void TFMain::UpdateEditActions()
{
    // A null EditCopy1 means that the actions have not been made yet.
    if (!EditCopy1)
        return;
    const QLineEdit* field = ActionTarget();
    const bool selected = field && field->hasSelectedText();
    // Qt may return null here, hence the test of clip below.
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    EditCopy1->setEnabled(selected);
    EditCut1->setEnabled(selected);
    EditPaste1->setEnabled(field && clip && clip->hasText());
    EditUndo1->setEnabled(field && field->isUndoAvailable());
}

void TFMain::PasteInto(QLineEdit& field)
{
    InsertWithinLimit(field, FirstLine(QGuiApplication::clipboard()->text(QClipboard::Clipboard)));
}

bool TFMain::IsMainWindowVisible() const
{
    return isVisible();
}

void TFMain::HideMainWindow()
{
    hide();
}

void TFMain::SetEdit1Text(const std::string& text)
{
    m_edit1Field->SetText(text);
}

void TFMain::ClickButton1()
{
    // Passing Button1 as the sender selects the same mode as a real click. The call does not go
    // through RunHandler, so an exception reaches the caller.
    Button1Click(m_ui->Button1);
}

WindowId TFMain::MainWindowId() const
{
    return static_cast<WindowId>(winId());
}

void TFMain::ExitProcess(int status)
{
    // _Exit runs no destructors or exit handlers and need not flush streams, so buffered output is
    // written out first. The close handler does not run either, so the rate is not saved on this
    // path.
    std::fflush(nullptr);
    std::_Exit(status);
}

bool TFMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the two amount fields are filtered; other events take the base class's
    // way.
    if (event->type() == QEvent::KeyPress && (watched == m_ui->Edit1 || watched == m_ui->Edit2)) {
        auto& field = *static_cast<QLineEdit*>(watched);
        auto& key = *static_cast<QKeyEvent*>(event);
        // Stays false if the handler ends before the assignment, and the line edit then receives
        // the key.
        bool consumed = false;
        RunHandler([&] { consumed = Edit1KeyPress(field, key); });
        return consumed;
    }
    return QWidget::eventFilter(watched, event);
}

void TFMain::closeEvent(QCloseEvent* event)
{
    // The rate is written while the window still exists. No branch here refuses the close.
    RunHandler([this] { FormClose(); });
    event->accept();
}

}  // namespace velmora

/*
 * Gives two line edits one shared set of copy, cut, paste and undo actions and a context menu. An
 * action looks up its field through ActionTarget when it is triggered, not when it is made.
 * Signals for focus, selection, text and clipboard lead to UpdateEditActions, and the menu items
 * take their enabled state from the actions.
 */
#include "FieldEditActions.h"

#include "AmountInput.h"
#include "ClipboardTextCheck.h"
#include "ErrorDisplay.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>

namespace velmora {
namespace {

// Positions in the picture list given to the constructor, which therefore needs at least four
// icons in this order.
enum EditImage { kCopyImage = 0, kCutImage = 1, kPasteImage = 2, kUndoImage = 3 };

// A context menu item that stands for an edit action: its caption, picture,
// shortcut and enabled state follow the action, and choosing it runs it.
QAction* MenuItemFor(QAction* action, const char* name, QMenu* menu)
{
    auto* item = new QAction(action->icon(), action->text(), menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(action->shortcut());
    // The action already owns the same key combination for the whole window. The narrow context
    // keeps the item from competing with it, which Qt would treat as an ambiguous shortcut and
    // trigger neither.
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setEnabled(action->isEnabled());
    // Only the enabled state is carried over on a change; caption, picture and shortcut are copied
    // once, when the item is made.
    QObject::connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    menu->addAction(item);
    return item;
}

}  // namespace

FieldEditActions::FieldEditActions(QWidget& window, QLineEdit& edit1, QLineEdit& edit2, const QList<QIcon>& images)
    : QObject(&window), m_window(window), m_edit1(edit1), m_edit2(edit2)
{
    ActionList1 = new QActionGroup(&window);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    EditCopy1 = MakeAction("EditCopy1", "&Копировать", QKeySequence(Qt::CTRL | Qt::Key_C), images[kCopyImage],
                           [](QLineEdit& field) { field.copy(); });
    EditCut1 = MakeAction("EditCut1", "&Вырезать", QKeySequence(Qt::CTRL | Qt::Key_X), images[kCutImage],
                          [](QLineEdit& field) { field.cut(); });
    EditPaste1 = MakeAction("EditPaste1", "Вст&авить", QKeySequence(Qt::CTRL | Qt::Key_V), images[kPasteImage],
                            &PasteInto);
    EditUndo1 = MakeAction("EditUndo1", "&Отменить", QKeySequence(Qt::CTRL | Qt::Key_Z), images[kUndoImage],
                           [](QLineEdit& field) { field.undo(); });

    PopupMenu1 = new QMenu(&window);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MCopy = MenuItemFor(EditCopy1, "MCopy", PopupMenu1);
    MCut = MenuItemFor(EditCut1, "MCut", PopupMenu1);
    MPaste = MenuItemFor(EditPaste1, "MPaste", PopupMenu1);
    MUndo = MenuItemFor(EditUndo1, "MUndo", PopupMenu1);

    // Before the actions hear of a change of the clipboard, the check forgets its answer.
    m_clipboardText = new ClipboardTextCheck(this);
    // Qt calls slots in the order they were connected. Made before the check above, this
    // connection would let UpdateEditActions read the answer for the previous clipboard content.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &FieldEditActions::UpdateEditActions);
    connect(qApp, &QApplication::focusChanged, this, &FieldEditActions::UpdateEditActions);
    for (QLineEdit* field : {&m_edit1, &m_edit2}) {
        connect(field, &QLineEdit::selectionChanged, this, &FieldEditActions::UpdateEditActions);
        connect(field, &QLineEdit::textChanged, this, &FieldEditActions::UpdateEditActions);
    }
    // Sets the first enabled states, as no signal has arrived yet.
    UpdateEditActions();
}

// The application-wide signals would otherwise reach the half-destroyed
// window while its fields go away.
FieldEditActions::~FieldEditActions()
{
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
}

// The operation is a plain function pointer, so it can be a lambda without captures or a free
// function such as PasteInto, but it cannot carry state of its own.
QAction* FieldEditActions::MakeAction(const char* name, const char* caption, const QKeySequence& shortcut,
                                      const QIcon& image, void (*operation)(QLineEdit&))
{
    auto* action = new QAction(image, QString::fromUtf8(caption), ActionList1);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, operation] {
        // With no target field the trigger does nothing; RunHandler shows errors of the operation
        // instead of letting them pass into Qt.
        if (QLineEdit* field = ActionTarget())
            RunHandler([&] { operation(*field); });
    });
    // A window-wide shortcut works only once the action belongs to a widget of that window;
    // membership in the group is not enough.
    m_window.addAction(action);
    return action;
}

void FieldEditActions::ShowFieldMenu(QLineEdit& field, const QPoint& position)
{
    // The focus moves first so that ActionTarget settles on this field even if the other one had
    // it.
    field.setFocus(Qt::PopupFocusReason);
    m_menuField = &field;
    UpdateEditActions();
    // exec returns once the menu has closed and the chosen action has run, so m_menuField stays
    // valid for that action and is cleared only afterwards.
    PopupMenu1->exec(field.mapToGlobal(position));
    m_menuField = nullptr;
}

QLineEdit* FieldEditActions::ActionTarget() const
{
    QWidget* focused = QApplication::focusWidget();
    // The comparison with the two known fields is what makes the static_cast valid.
    if (focused == &m_edit1 || focused == &m_edit2)
        return static_cast<QLineEdit*>(focused);
    // Serves while the context menu is open and neither field reports the focus; at other times it
    // is null, which disables the actions.
    return m_menuField;
}

void FieldEditActions::UpdateEditActions()
{
    const QLineEdit* field = ActionTarget();
    const bool selected = field && field->hasSelectedText();
    EditCopy1->setEnabled(selected);
    EditCut1->setEnabled(selected);
    // The field is tested first, so without a target the clipboard is not asked, which on X11 can
    // mean waiting for another program.
    EditPaste1->setEnabled(field && m_clipboardText->HoldsText());
    EditUndo1->setEnabled(field && field->isUndoAvailable());
}

}  // namespace velmora

#pragma once

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QIcon;
class QKeySequence;
class QLineEdit;
class QMenu;
class QPoint;
class QWidget;

namespace velmora {

class ClipboardTextCheck;

// The standard edit actions ActionList1 of the main window's two amount
// fields (copy, cut, paste, undo, with their shortcuts) and the fields'
// context menu PopupMenu1, whose items stand for the actions. An action
// works on the focused field, or on the field whose menu is open, and is
// enabled only when it applies.
class FieldEditActions : public QObject {
    Q_OBJECT

public:
    // images: ImageList1 (copy, cut, paste, undo). The actions are added to
    // window, so that their shortcuts work anywhere in it.
    FieldEditActions(QWidget& window, QLineEdit& edit1, QLineEdit& edit2, const QList<QIcon>& images);
    ~FieldEditActions() override;

    void ShowFieldMenu(QLineEdit& field, const QPoint& position);

private:
    QAction* MakeAction(const char* name, const char* caption, const QKeySequence& shortcut, const QIcon& image,
                        void (*operation)(QLineEdit&));
    QLineEdit* ActionTarget() const;
    void UpdateEditActions();

    QWidget& m_window;
    QLineEdit& m_edit1;
    QLineEdit& m_edit2;
    QLineEdit* m_menuField = nullptr;
    ClipboardTextCheck* m_clipboardText = nullptr;

    QActionGroup* ActionList1 = nullptr;
    QAction* EditCopy1 = nullptr;
    QAction* EditCut1 = nullptr;
    QAction* EditPaste1 = nullptr;
    QAction* EditUndo1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* MCopy = nullptr;
    QAction* MCut = nullptr;
    QAction* MPaste = nullptr;
    QAction* MUndo = nullptr;
};

}  // namespace velmora

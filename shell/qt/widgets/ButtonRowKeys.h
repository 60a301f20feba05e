#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;

namespace velmora {

// The keyboard of a row of buttons such as a tool bar: Left and Right move
// the focus to the neighbouring button (round from one end to the other),
// Home and End to the first and the last, passing over buttons that are
// disabled or hidden; Space, Enter and Return press the focused button.
// Installs itself on the buttons, owned by the first one.
class ButtonRowKeys : public QObject {
    Q_OBJECT

public:
    static void Install(const QList<QAbstractButton*>& row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ButtonRowKeys(const QList<QAbstractButton*>& row);
    qsizetype Next(qsizetype index, int direction) const;

    QList<QAbstractButton*> m_row;
};

}  // namespace velmora

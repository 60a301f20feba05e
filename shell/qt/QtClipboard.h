#pragma once

#include "platform/clipboard/Clipboard.h"

#include <QMetaObject>

namespace velmora {

// The system clipboard's plain text through Qt. Changes are counted from
// our own puts, at once, and from Qt's change signal of the clipboard (not
// the selection), which brings another program's change once the event loop
// has seen it. Usable from any thread: the work is done on the application's.
class QtClipboard : public Clipboard {
public:
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    void SetText(const std::string& text) override;
    std::string Text() override;
    uint64_t ChangeCount() override;

private:
    QMetaObject::Connection m_changed;
    uint64_t m_changes = 0;
};

}  // namespace velmora

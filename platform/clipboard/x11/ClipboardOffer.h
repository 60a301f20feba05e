#pragma once

struct _XDisplay;

namespace velmora {

enum class ClipboardOffer { Text, NoText, Unknown };

// What another program's X clipboard offers, asked of its owner by a TARGETS
// request on a connection of its own, so that nothing else of the program
// waits on it and no toolkit looks at the formats. Text is what Qt's
// clipboard reads as text: STRING, UTF8_STRING, TEXT or "text/plain".
class X11ClipboardOffer {
public:
    // Connects to the display that display (Qt's connection, say) is
    // connected to; Ask answers Unknown when that fails.
    explicit X11ClipboardOffer(_XDisplay* display);
    ~X11ClipboardOffer();
    X11ClipboardOffer(const X11ClipboardOffer&) = delete;
    X11ClipboardOffer& operator=(const X11ClipboardOffer&) = delete;

    // NoText as well when nobody owns the clipboard or the owner does not
    // answer within timeoutMs (as Qt's clipboard then reads nothing);
    // Unknown when the answer cannot be read here (no connection, an answer
    // sent in parts).
    ClipboardOffer Ask(int timeoutMs);

private:
    _XDisplay* m_display = nullptr;
    unsigned long m_window = 0;
};

}  // namespace velmora

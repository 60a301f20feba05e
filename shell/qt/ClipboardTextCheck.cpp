/*
 * Tells whether the clipboard holds text, either by Qt's answer or by asking the X11 owner
 * directly. The owner's answer is kept until dataChanged clears it, so repeated calls for the same
 * content cost one question.
 */
#include "ClipboardTextCheck.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#ifdef VELMORA_HAVE_X11_CLIPBOARD_OFFER
#include "platform/clipboard/x11/ClipboardOffer.h"
#endif

namespace velmora {
namespace {

// As long as Qt's clipboard waits for an owner.
constexpr int kOwnerTimeoutMs = 5000;

bool QtSaysText()
{
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return clip && clip->hasText();
}

}  // namespace

// The answer is forgotten before anyone else hears of a change.
ClipboardTextCheck::ClipboardTextCheck(QObject* parent) : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { m_x11Answer.reset(); });
}

ClipboardTextCheck::~ClipboardTextCheck() = default;

bool ClipboardTextCheck::HoldsText()
{
#ifdef VELMORA_HAVE_X11_CLIPBOARD_OFFER
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The native interface is null when Qt does not run on X11, and the program's own clipboard
    // needs no question to an owner.
    if (x11 != nullptr && !QGuiApplication::clipboard()->ownsClipboard()) {
        if (!m_x11)
            m_x11 = std::make_unique<X11ClipboardOffer>(x11->display());
        // A stored false is an answer too; only an empty optional leads to a new question.
        if (!m_x11Answer)
            m_x11Answer = AskX11Owner();
        return *m_x11Answer;
    }
#endif
    return QtSaysText();
}

bool ClipboardTextCheck::AskX11Owner()
{
#ifdef VELMORA_HAVE_X11_CLIPBOARD_OFFER
    switch (m_x11->Ask(kOwnerTimeoutMs)) {
    case ClipboardOffer::Text:
        return true;
    case ClipboardOffer::NoText:
        return false;
    case ClipboardOffer::Unknown:
        // Unknown falls through to Qt's answer, which HoldsText then stores like the other two.
        break;
    }
#endif
    return QtSaysText();
}

}  // namespace velmora

#pragma once

#include <QObject>

#include <memory>
#include <optional>

namespace velmora {

class X11ClipboardOffer;

// Whether the clipboard holds text, for the paste action's enabled state.
// Qt's own answer for another program's clipboard on X11 goes through the
// clipboard's whole list of formats, and that list asks every image format
// plugin what it reads (loading them all, the SVG renderer among them); there
// the check asks the clipboard's owner for its targets itself, once per
// content of the clipboard. The program's own clipboard, and every other
// window system, get Qt's answer.
class ClipboardTextCheck : public QObject {
    Q_OBJECT

public:
    explicit ClipboardTextCheck(QObject* parent = nullptr);
    ~ClipboardTextCheck() override;

    bool HoldsText();

private:
    bool AskX11Owner();

    std::unique_ptr<X11ClipboardOffer> m_x11;
    std::optional<bool> m_x11Answer;  // for the clipboard's present content
};

}  // namespace velmora

#include "DocumentClosing.h"

#include "DocumentWindow.h"

#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel2.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include <vector>

namespace velmora::libreoffice {

using css::frame::XController;
using css::frame::XModel;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// The documents the desktop's frames show; the start centre is none.
std::vector<Reference<XModel>> Documents(const Reference<css::frame::XDesktop>& desktop)
{
    std::vector<Reference<XModel>> documents;
    Reference<css::container::XEnumeration> all = desktop->getComponents()->createEnumeration();
    while (all->hasMoreElements()) {
        if (Reference<XModel> document(all->nextElement(), UNO_QUERY); document.is())
            documents.push_back(document);
    }
    return documents;
}

// The document's views, each in a window (frame) of its own.
std::vector<Reference<XController>> Views(const Reference<XModel>& document)
{
    std::vector<Reference<XController>> views;
    if (Reference<css::frame::XModel2> model(document, UNO_QUERY); model.is()) {
        Reference<css::container::XEnumeration> controllers = model->getControllers();
        while (controllers->hasMoreElements()) {
            if (Reference<XController> view(controllers->nextElement(), UNO_QUERY); view.is())
                views.push_back(view);
        }
    } else if (Reference<XController> view = document->getCurrentController(); view.is()) {
        views.push_back(view);
    }
    return views;
}

// The office asks its save question in the document's window: only where
// that window is on the screen can the user answer it. A headless office
// shows none, and a hidden frame's window is not shown.
bool CanAskAbout(const Reference<XModel>& document)
{
    Reference<XController> view = document->getCurrentController();
    Reference<css::frame::XFrame> frame = view.is() ? view->getFrame() : nullptr;
    Reference<css::awt::XWindow2> window(frame.is() ? frame->getContainerWindow() : nullptr, UNO_QUERY);
    return window.is() && window->isVisible() && DocumentWindowHandle(document) != 0;
}

// A modified document that nobody could be asked about stays open: closing
// it would drop the user's changes unasked.
bool LeftOpen(const Reference<XModel>& document)
{
    Reference<css::util::XModifiable> modifiable(document, UNO_QUERY);
    return modifiable.is() && modifiable->isModified() && !CanAskAbout(document);
}

// What the office does when the user closes a window: the view is asked to
// give up (the last view of an unsaved document asks the save question; the
// answer Save saves it), then the window closes, and with the last window
// the document.
bool CloseView(UnoBridge& link, const Reference<XController>& view)
{
    if (!view->suspend(true))
        return false;
    link.Limited([&] {
        Reference<css::util::XCloseable> window(view->getFrame(), UNO_QUERY_THROW);
        window->close(true);
    });
    return true;
}

}  // namespace

bool CloseDocumentsOfKind(UnoBridge& link, const DocumentKind& kind)
{
    std::vector<Reference<XModel>> documents = link.Limited([&] {
        std::vector<Reference<XModel>> ofKind;
        for (const Reference<XModel>& document : Documents(link.Desktop())) {
            if (kind(document) && !LeftOpen(document))
                ofKind.push_back(document);
        }
        return ofKind;
    });
    for (const Reference<XModel>& document : documents) {
        const std::vector<Reference<XController>> views = link.Limited([&] { return Views(document); });
        for (const Reference<XController>& view : views) {
            if (!CloseView(link, view))
                return false;
        }
    }
    return true;
}

bool AnyDocumentLeft(UnoBridge& link)
{
    return link.Limited([&] { return !Documents(link.Desktop()).empty(); });
}

}  // namespace velmora::libreoffice

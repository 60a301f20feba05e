#include "LibreOfficeBackends.h"

#include "CalcApplication.h"
#include "LibreOfficeBackendsForTests.h"
#include "OfficeConnection.h"
#include "WriterApplication.h"
#include "platform/automation/OutgoingCalls.h"
#include "platform/automation/RunningObjectTable.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

#include <cstdlib>

namespace velmora::libreoffice {

using namespace automation;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

HResult AttachFailureCode(AttachFailure failure)
{
    switch (failure) {
    case AttachFailure::OfficeDoesNotAnswer:
        return kTimedOut;
    case AttachFailure::NoPipeFolder:
        return kCannotMake;
    case AttachFailure::NoDocumentOfKind:
        return kNoObject;
    case AttachFailure::NoOffice:
        break;
    }
    return kUnavailable;
}

using WindowProcesses = std::function<std::vector<uint64_t>()>;

template <typename DocumentInterface>
bool IsOfKind(const Reference<css::frame::XModel>& document)
{
    return Reference<DocumentInterface>(document, UNO_QUERY).is();
}

// On a Wayland session the offices' native windows are in no stack we can
// read, whatever window system Velmora's own windows use.
WindowStack SessionWindowStack()
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return wayland != nullptr && *wayland != '\0' ? WindowStack::Partial : WindowStack::Complete;
}

// The document the user works in, of those found; when the offices do not
// tell, the user picks it (no pick, no document).
const FoundDocument* ChosenDocument(const std::vector<FoundDocument>& found, const ChooseDocument& chooseDocument)
{
    std::vector<OfficeCandidate> candidates;
    for (const FoundDocument& document : found)
        candidates.push_back(document.facts);
    const OfficeChoice choice = ChooseOffice(candidates, SessionWindowStack());
    if (choice.taken)
        return &found[*choice.taken];
    if (choice.toAsk.empty() || !chooseDocument)
        return nullptr;
    std::vector<std::string> titles;
    for (std::size_t i : choice.toAsk)
        titles.push_back(found[i].facts.title);
    const std::optional<std::size_t> picked = chooseDocument(DistinctTitles(titles));
    return picked && *picked < choice.toAsk.size() ? &found[choice.toAsk[*picked]] : nullptr;
}

// Attaches to the offices and wraps the current document of the wanted kind
// (a text document for Writer, a spreadsheet for Calc) of the one the user
// works in. No office, or none whose current document is of the kind, leave
// the role not running. The search runs as an outgoing call, so that the
// windows keep painting while an office that does not answer uses up the
// limit; the window system is asked before, and the user after, on this
// thread.
template <typename DocumentInterface, typename MakeApplication>
HResult Attach(const OfficeEndpoint& endpoint, const WindowProcesses& windowProcesses,
               const ChooseDocument& chooseDocument, std::shared_ptr<AutomationObject>& out, MakeApplication make)
{
    out.reset();
    const std::vector<uint64_t> front = windowProcesses ? windowProcesses() : std::vector<uint64_t>();
    std::vector<FoundDocument> found;
    AttachFailure failure = AttachFailure::NoOffice;
    RunOutgoingCall([&] {
        try {
            found = FindCurrentDocuments(endpoint, front, IsOfKind<DocumentInterface>, SessionWindowStack(),
                                         &failure);
        } catch (const css::uno::Exception&) {
            found.clear();
        }
    });
    if (found.empty())
        return AttachFailureCode(failure);
    // No pick in the chooser is no document, and no more to say about it.
    const FoundDocument* chosen = ChosenDocument(found, chooseDocument);
    if (chosen == nullptr)
        return kUnavailable;
    // Only a window in our X server's stack is an X window: a native Wayland
    // office's handle is no X window id, and must never be taken for one.
    const bool xWindows = chosen->facts.windowPlace.has_value();
    out = make(chosen->link, chosen->document, xWindows);
    return kOk;
}

}  // namespace

void RegisterLibreOfficeBackends(Clipboard& clipboard, WindowProcesses windowProcesses, ChooseDocument chooseDocument)
{
    RegisterLibreOfficeBackends(clipboard, OfficeEndpoint{}, std::move(windowProcesses), std::move(chooseDocument));
}

void RegisterLibreOfficeBackends(Clipboard& clipboard, const OfficeEndpoint& endpoint,
                                 WindowProcesses windowProcesses, ChooseDocument chooseDocument)
{
    RunningObjectTable& table = RunningObjectTable::Instance();
    table.Register(kWordApplicationClassId, [endpoint, windowProcesses, chooseDocument,
                                             &clipboard](std::shared_ptr<AutomationObject>& out) {
        return Attach<css::text::XTextDocument>(
            endpoint, windowProcesses, chooseDocument, out, [&clipboard](auto link, auto document, bool) {
                return std::make_shared<WriterApplication>(link, document, clipboard);
            });
    });
    table.Register(kExcelApplicationClassId, [endpoint, windowProcesses,
                                              chooseDocument](std::shared_ptr<AutomationObject>& out) {
        return Attach<css::sheet::XSpreadsheetDocument>(
            endpoint, windowProcesses, chooseDocument, out, [](auto link, auto document, bool xWindows) {
                return std::make_shared<CalcApplication>(link, document, xWindows);
            });
    });
}

void RevokeLibreOfficeBackends()
{
    RunningObjectTable::Instance().Revoke(kWordApplicationClassId);
    RunningObjectTable::Instance().Revoke(kExcelApplicationClassId);
}

}  // namespace velmora::libreoffice

#include "DocumentSearch.h"

#include "OfficeConnection.h"
#include "platform/automation/OutgoingCalls.h"

#include <cstdlib>

namespace velmora::libreoffice {

namespace {

velmora::AttachFailure LinkFailure(libreoffice::AttachFailure failure)
{
    switch (failure) {
    case libreoffice::AttachFailure::OfficeDoesNotAnswer:
        return velmora::AttachFailure::OfficeDoesNotAnswer;
    case libreoffice::AttachFailure::NoPipeFolder:
        return velmora::AttachFailure::NoPipeFolder;
    case libreoffice::AttachFailure::NoDocumentOfKind:
        return velmora::AttachFailure::NoDocumentOfKind;
    case libreoffice::AttachFailure::NoOffice:
        break;
    }
    return velmora::AttachFailure::NotRunning;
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

}  // namespace

velmora::AttachFailure AttachToCurrentDocument(const DocumentSearch& search, const DocumentKind& kind,
                                               AttachedDocument& attached)
{
    const std::vector<uint64_t> front = search.windowProcesses ? search.windowProcesses() : std::vector<uint64_t>();
    std::vector<FoundDocument> found;
    libreoffice::AttachFailure failure = libreoffice::AttachFailure::NoOffice;
    automation::RunOutgoingCall([&] {
        try {
            found = FindCurrentDocuments(search.endpoint, front, kind, SessionWindowStack(), &failure);
        } catch (const css::uno::Exception&) {
            found.clear();
        }
    });
    if (found.empty())
        return LinkFailure(failure);
    // No pick in the chooser is no document, and no more to say about it.
    const FoundDocument* chosen = ChosenDocument(found, search.chooseDocument);
    if (chosen == nullptr)
        return velmora::AttachFailure::NotRunning;
    // Only a window in our X server's stack is an X window: a native Wayland
    // office's handle is no X window id, and must never be taken for one.
    attached = {chosen->link, chosen->document, chosen->facts.windowPlace.has_value()};
    return velmora::AttachFailure::None;
}

velmora::AttachFailure AttachUnlessAttached(const DocumentSearch& search, const DocumentKind& kind,
                                            std::optional<AttachedDocument>& attached)
{
    if (attached)
        return velmora::AttachFailure::None;
    AttachedDocument found;
    const velmora::AttachFailure failure = AttachToCurrentDocument(search, kind, found);
    if (failure == velmora::AttachFailure::None)
        attached = std::move(found);
    return failure;
}

}  // namespace velmora::libreoffice

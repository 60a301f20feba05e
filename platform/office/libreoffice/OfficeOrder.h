#pragma once

#include "RunningOffice.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::libreoffice {

// Puts the offices in the order of their windows: an office that owns a
// window nearer the front (windowProcesses holds the windows' processes,
// front to back) comes first, since it is the one the user is in or worked
// in last; offices without a window there keep their order, after those.
void PutInWindowOrder(std::vector<OfficeProcess>& offices, const std::vector<uint64_t>& windowProcesses);

// The place of the office's first window among windowProcesses (front to
// back); nullopt when none of its windows is there.
std::optional<std::size_t> WindowPlace(const OfficeProcess& office, const std::vector<uint64_t>& windowProcesses);

// What an office told of the document it would deliver into (its current
// one, of the wanted kind).
struct OfficeCandidate {
    // Where its nearest window lies in the stack below Velmora's window;
    // nullopt when the stack does not show it (a native Wayland window, no
    // X server of ours, no window at all).
    std::optional<std::size_t> windowPlace;
    // The document's window is on the screen (not a headless office, not a
    // hidden frame).
    bool shown = false;
    // The document's window has the keyboard focus at this moment.
    bool focused = false;
    std::string title;
};

// Whether the stack below Velmora's window holds every office window there
// is: true on an X11 session, where every window is an X window; false on a
// Wayland session, whose native windows are in no stack Velmora can read.
enum class WindowStack { Complete, Partial };

// Of the candidates (in the order found): the one the user works in, or,
// when the offices do not tell, those to ask the user about.
struct OfficeChoice {
    std::optional<std::size_t> taken;
    std::vector<std::size_t> toAsk;
};

// Documents on the screen count before hidden ones; of those: a single one
// is taken; with a complete stack, or every one of them in the stack, the
// one nearest the front; else the one whose window has the focus; else the
// user is asked. Nothing is taken by chance.
OfficeChoice ChooseOffice(const std::vector<OfficeCandidate>& candidates, WindowStack stack);

// The titles as a list to choose from: a title that stands more than once
// is told apart by its number among those of that title ("Без имени 1 (2)").
std::vector<std::string> DistinctTitles(const std::vector<std::string>& titles);

}  // namespace velmora::libreoffice

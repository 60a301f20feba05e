/*
 * Ranks offices by where their processes stand in a front-to-back list of window owners, and picks
 * the document to deliver into from what the offices reported. WindowPlace gives the rank that
 * PutInWindowOrder sorts by. ChooseOffice narrows the candidates step by step and returns indexes
 * into the caller's list, either one taken or several to ask about; an empty list gives neither.
 */
#include "OfficeOrder.h"

#include <algorithm>
#include <limits>

namespace velmora::libreoffice {

std::optional<std::size_t> WindowPlace(const OfficeProcess& office, const std::vector<uint64_t>& windowProcesses)
{
    const auto found = std::find(windowProcesses.begin(), windowProcesses.end(), static_cast<uint64_t>(office.pid));
    if (found == windowProcesses.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - windowProcesses.begin());
}

void PutInWindowOrder(std::vector<OfficeProcess>& offices, const std::vector<uint64_t>& windowProcesses)
{
    auto place = [&windowProcesses](const OfficeProcess& office) {
        // An office without a window in the list ranks as the largest size_t, so it sorts last,
        // and the stable sort keeps such offices in the order they came in.
        return WindowPlace(office, windowProcesses).value_or(std::numeric_limits<std::size_t>::max());
    };
    std::stable_sort(offices.begin(), offices.end(),
                     [&place](const OfficeProcess& a, const OfficeProcess& b) { return place(a) < place(b); });
}

namespace {

std::vector<std::size_t> Considered(const std::vector<OfficeCandidate>& candidates)
{
    std::vector<std::size_t> shown;
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        all.push_back(i);
        if (candidates[i].shown)
            shown.push_back(i);
    }
    // With no document shown, all candidates stay in play, so a non-empty input never gives an
    // empty result. NearestTheFront needs that, as it dereferences what min_element returns.
    return shown.empty() ? all : shown;
}

// The one nearest the front; those outside the stack after, in their order.
std::size_t NearestTheFront(const std::vector<OfficeCandidate>& candidates, const std::vector<std::size_t>& which)
{
    return *std::min_element(which.begin(), which.end(), [&candidates](std::size_t a, std::size_t b) {
        const auto place = [&candidates](std::size_t i) {
            return candidates[i].windowPlace.value_or(std::numeric_limits<std::size_t>::max());
        };
        return place(a) < place(b);
    });
}

}  // namespace

OfficeChoice ChooseOffice(const std::vector<OfficeCandidate>& candidates, WindowStack stack)
{
    if (candidates.empty())
        return {};
    const std::vector<std::size_t> considered = Considered(candidates);
    if (considered.size() == 1)
        return {considered.front(), {}};
    const bool allInStack = std::all_of(considered.begin(), considered.end(), [&candidates](std::size_t i) {
        return candidates[i].windowPlace.has_value();
    });
    // In a partial stack a missing place may belong to a nearer window, so places decide only when
    // every considered candidate has one.
    if (stack == WindowStack::Complete || allInStack)
        return {NearestTheFront(candidates, considered), {}};
    std::vector<std::size_t> focused;
    std::copy_if(considered.begin(), considered.end(), std::back_inserter(focused),
                 [&candidates](std::size_t i) { return candidates[i].focused; });
    if (focused.size() == 1)
        return {focused.front(), {}};
    return {std::nullopt, considered};
}

std::vector<std::string> DistinctTitles(const std::vector<std::string>& titles)
{
    std::vector<std::string> distinct;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const auto count = std::count(titles.begin(), titles.end(), titles[i]);
        if (count == 1) {
            distinct.push_back(titles[i]);
            continue;
        }
        // Counts the equal titles before this one: A, B, A becomes A (1), B, A (2).
        const auto number = std::count(titles.begin(), titles.begin() + static_cast<std::ptrdiff_t>(i), titles[i]) +
                            1;
        distinct.push_back(titles[i] + " (" + std::to_string(number) + ")");
    }
    return distinct;
}

}  // namespace velmora::libreoffice

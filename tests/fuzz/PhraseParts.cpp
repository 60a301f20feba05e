/*
 * Cuts a phrase from front to back at the fixed texts of its template, then checks the ending from
 * the back. The parts are views into the phrase, so it must outlive them. Whether the figures,
 * words and kopecks are sound is left to the caller.
 */
#include "PhraseParts.h"

namespace velmora::fuzz {
namespace {

// Takes the text up to separator and the separator itself off the front.
std::optional<std::string_view> TakeUntil(std::string_view& text, std::string_view separator)
{
    // On a miss text stays as it was; only a hit consumes anything.
    const size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(at + separator.size());
    return taken;
}

}  // namespace

std::optional<PhraseParts> SplitPhrase(ConversionMode mode, std::string_view phrase)
{
    PhraseParts parts;
    std::string_view rest = phrase;
    if (mode != ConversionMode::AmountInWords) {
        const auto net = TakeUntil(rest, " руб., НДС- ");
        // A missing first separator leaves vat empty too, so one test covers both.
        const auto vat = net ? TakeUntil(rest, " руб., итого ") : std::nullopt;
        if (!vat)
            return std::nullopt;
        parts.figures = {*net, *vat};
    }
    const auto figure = TakeUntil(rest, " руб. (");
    if (!figure)
        return std::nullopt;
    parts.figures.push_back(*figure);

    constexpr std::string_view kEnd = " коп.)";
    constexpr size_t kKopeckPart = 4 + kEnd.size();  // ", " and two digits before the end
    // The size test comes first, as a shorter rest would make the substr position wrap round.
    if (rest.size() < kKopeckPart || !rest.ends_with(kEnd) || rest.substr(rest.size() - kKopeckPart, 2) != ", ")
        return std::nullopt;
    parts.kopecks = rest.substr(rest.size() - kEnd.size() - 2, 2);
    parts.words = rest.substr(0, rest.size() - kKopeckPart);
    return parts;
}

}  // namespace velmora::fuzz

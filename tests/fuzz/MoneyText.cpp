/*
 * Reads a money text from both ends: the comma and kopecks are cut off the back, then the ruble
 * groups are read from the front into one integer. A departure from the format ends in nullopt,
 * which a caller can tell from a sound "0,00". The cuts depend on the length checks before them,
 * so those come first.
 */
#include "MoneyText.h"

namespace velmora::fuzz {
namespace {

constexpr size_t kMostGroups = 4;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AreDigits(std::string_view text)
{
    for (char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

}  // namespace

std::optional<uint64_t> MoneyTextKopecks(std::string_view text)
{
    if (text.size() < 4 || text[text.size() - 3] != ',')
        return std::nullopt;
    const std::string_view kopecks = text.substr(text.size() - 2);
    std::string_view rubles = text.substr(0, text.size() - 3);
    if (!AreDigits(kopecks))
        return std::nullopt;

    // Without a space find gives npos, and substr then takes the whole ruble part as the first
    // group.
    const size_t firstSpace = rubles.find(' ');
    const std::string_view first = rubles.substr(0, firstSpace);
    if (first.empty() || first.size() > 3 || !AreDigits(first) || (first.size() > 1 && first[0] == '0'))
        return std::nullopt;
    uint64_t value = 0;
    for (char c : first)
        value = value * 10 + static_cast<uint64_t>(c - '0');
    size_t groups = 1;
    rubles.remove_prefix(first.size());
    while (!rubles.empty()) {
        // The cap of four groups keeps rubles below 10^12, so the kopecks stay below 10^14 and
        // cannot overflow.
        if (rubles.size() < 4 || rubles[0] != ' ' || !AreDigits(rubles.substr(1, 3)) || ++groups > kMostGroups)
            return std::nullopt;
        for (char c : rubles.substr(1, 3))
            value = value * 10 + static_cast<uint64_t>(c - '0');
        rubles.remove_prefix(4);
    }
    // Refuses "0 123,00", whose first group passed as a lone zero.
    if (first == "0" && groups > 1)
        return std::nullopt;
    return value * 100 + static_cast<uint64_t>((kopecks[0] - '0') * 10 + (kopecks[1] - '0'));
}

}  // namespace velmora::fuzz

#include "FormatMoney.h"

#include "DecimalDigits.h"

#include "platform/runtime/ExtendedPrecision.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace velmora {
namespace {

constexpr size_t kGroupedDigits = 12;
constexpr double kExactKopeckLimit = 1e15;

}  // namespace

namespace detail {

// The money text step by step from the printed number: reverse, pad to 12,
// four slices of three joined by spaces, trim, reverse back, then the
// kopecks from the printed rounded amount.
std::string FormatKopecksThroughText(double kopecks)
{
    const std::string rounded = FloatToStrGeneral(static_cast<long double>(kopecks) * static_cast<long double>(0.01));
    const double whole = std::floor(NarrowToDouble(StrToFloat(rounded)));
    std::string reversed = FloatToStrGeneral(whole);
    std::reverse(reversed.begin(), reversed.end());
    if (reversed.size() < kGroupedDigits)
        reversed.resize(kGroupedDigits, ' ');
    std::string joined;
    for (size_t start = 0; start < kGroupedDigits; start += 3) {
        if (start != 0)
            joined += ' ';
        joined += reversed.substr(start, 3);
    }
    const size_t first = joined.find_first_not_of(' ');
    const size_t last = joined.find_last_not_of(' ');
    std::string grouped = first == std::string::npos ? std::string() : joined.substr(first, last - first + 1);
    std::reverse(grouped.begin(), grouped.end());

    const size_t comma = rounded.find(',');
    if (comma == std::string::npos)
        return grouped + ",00";
    if (rounded.size() - comma - 1 == 2)
        return grouped + rounded.substr(comma);
    return grouped + rounded.substr(comma, 2) + "0";
}

}  // namespace detail

// Below 10^15 kopecks, k * 0,01 printed with 15 significant digits is exactly
// k / 100, so the money text follows from the integer directly: the last 12
// digits of the rubles grouped by threes, the comma and two kopeck digits.
char* WriteMoney(char* out, uint64_t kopecks)
{
    constexpr uint64_t kGroupedLimit = 1'000'000'000'000ULL;  // 10^12 rubles: four full groups
    const uint64_t rubles = kopecks / 100;
    const digits::FourGroups groups = digits::GroupsOf(rubles % kGroupedLimit);
    size_t group = 0;
    if (rubles < kGroupedLimit) {
        while (group < 3 && groups.group[group] == 0)
            ++group;
        out = digits::WriteGroupDigits(out, groups.group[group++]);
    } else {
        out = digits::WriteThreeDigits(out, groups.group[group++]);
    }
    for (; group < 4; ++group) {
        *out++ = ' ';
        out = digits::WriteThreeDigits(out, groups.group[group]);
    }
    *out++ = ',';
    return digits::WriteTwoDigits(out, static_cast<unsigned>(kopecks % 100));
}

void AppendMoney(std::string& out, double amount)
{
    const double kopecks = KopeckCount(amount);
    if (kopecks >= 0 && kopecks < kExactKopeckLimit) {
        char text[kLongestMoneyText];
        out.append(text, static_cast<size_t>(WriteMoney(text, static_cast<uint64_t>(kopecks)) - text));
    } else {
        out += detail::FormatKopecksThroughText(kopecks);
    }
}

std::string FormatMoney(double amount)
{
    std::string out;
    AppendMoney(out, amount);
    return out;
}

}  // namespace velmora

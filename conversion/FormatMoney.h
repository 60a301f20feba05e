#pragma once

#include "platform/runtime/ExtendedPrecision.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

// The amount rounded to kopecks as a money text: "1 234,50". Whole rubles
// grouped by threes with single spaces, the decimal comma, two kopeck digits.
// Only the last 12 digits of the whole rubles are kept (the text has room for
// no more); negative amounts give texts that are not sound money texts.
std::string FormatMoney(double amount);

// The same text appended to out.
void AppendMoney(std::string& out, double amount);

// Room for the longest money text of a kopeck count below 10^15.
inline constexpr size_t kLongestMoneyText = 18;

// The money text of kopecks, a whole number from 0 to below 10^15, written at
// out; returns its end. The text FormatMoney gives for an amount of that many
// kopecks, from the integer alone.
char* WriteMoney(char* out, uint64_t kopecks);

// The number of kopecks FormatMoney rounds the amount to: the half-kopeck is
// added in extended precision and the sum rounded to double before the floor.
inline double KopeckCount(double amount)
{
    const long double shifted = static_cast<long double>(amount) * 100.0L + 0.5L;
    // Far inside the double range no overflow needs checking.
    constexpr double kFarInside = 1e300;
    return std::floor(std::fabs(amount) < kFarInside ? static_cast<double>(shifted) : NarrowToDouble(shifted));
}

namespace detail {
// FormatMoney's text built literally from the printed rounded amount; the fast
// integer path must always agree with it.
std::string FormatKopecksThroughText(double kopecks);
}  // namespace detail

}  // namespace velmora

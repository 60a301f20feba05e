#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velmora::office {

// One argument of the spreadsheet function as the office hands it over: left
// out (or an empty cell), a number, or a text (UTF-8).
struct Omitted {};
using CellArgument = std::variant<Omitted, double, std::string>;

// The rate the window uses when no "Saved.dat" is there.
inline constexpr double kDefaultRate = 18.0;

// AMOUNTINWORDS(amount; mode; rate): the phrase the window gives for the same
// amount text, mode and rate, or nothing when the arguments give no phrase:
// an amount the window refuses (10^12 rubles and more included), a mode
// other than 0, 1 or 2, a rate that is not a number, and with mode 1 or 2 a
// rate the window's prompt refuses (0 or less, beyond the float's range).
std::optional<std::string> AmountInWordsPhrase(const CellArgument& amount, const CellArgument& mode,
                                               const CellArgument& rate);

}  // namespace velmora::office

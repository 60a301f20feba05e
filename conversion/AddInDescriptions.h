#pragma once

#include <string_view>

namespace velmora::office {

// What the function wizard shows of AMOUNTINWORDS, in Russian or in English.
struct ArgumentTexts {
    std::string_view name;
    std::string_view description;
};

struct FunctionTexts {
    std::string_view displayName;
    std::string_view description;
    std::string_view category;
    ArgumentTexts arguments[3];  // amount, mode, rate
};

// The Russian texts for a Russian interface ("ru", "ru-RU"), the English ones
// for every other language.
const FunctionTexts& FunctionTextsFor(std::string_view language);

// The two display names, for reading a name back in either interface.
inline constexpr std::string_view kRussianFunctionName = "СУММАПРОПИСЬЮ";
inline constexpr std::string_view kEnglishFunctionName = "AMOUNTINWORDS";

}  // namespace velmora::office

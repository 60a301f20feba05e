/*
 * Holds the Russian words from which amounts are put together. The digit tables are indexed by the
 * digit itself, so the order of their entries is part of their meaning. The ruble words at the end
 * carry no trailing space, as they are handed out apart from the amount.
 */
#pragma once

#include <string_view>

namespace velmora::words {

// Every word ends with one space; an empty entry writes nothing.
inline constexpr std::string_view kUnits[10] = {"",      "один ",  "два ",  "три ",    "четыре ",
                                                "пять ", "шесть ", "семь ", "восемь ", "девять "};

inline constexpr std::string_view kHundreds[10] = {"",         "сто ",      "двести ",  "триста ",    "четыреста ",
                                                   "пятьсот ", "шестьсот ", "семьсот ", "восемьсот ", "девятьсот "};

inline constexpr std::string_view kTens[10] = {
    "",           "десять ",     "двадцать ",  "тридцать ",    "сорок ",
    "пятьдесят ", "шестьдесят ", "семьдесят ", "восемьдесят ", "девяносто "};

// Indexed by the units digit of 10 to 19: entry 0 is "десять ", entry 4 "четырнадцать ".
inline constexpr std::string_view kTeens[10] = {"десять ",       "одиннадцать ", "двенадцать ",  "тринадцать ",
                                                "четырнадцать ", "пятнадцать ",  "шестнадцать ", "семнадцать ",
                                                "восемнадцать ", "девятнадцать "};

// "Тысяча" is feminine, so 1 and 2 before it change: "одна тысяча", "две тысячи".
inline constexpr std::string_view kFeminineOne = "одна ";
inline constexpr std::string_view kFeminineTwo = "две ";
inline constexpr std::string_view kZero = "Ноль ";

// Group names: plural, singular, the form after 2 to 4.
struct GroupNames {
    std::string_view plural;
    std::string_view singular;
    std::string_view few;
};

// The initialisers go by position: plural, singular, few.
inline constexpr GroupNames kBillions = {"миллиардов ", "миллиард ", "миллиарда "};
inline constexpr GroupNames kMillions = {"миллионов ", "миллион ", "миллиона "};
inline constexpr GroupNames kThousands = {"тысяч ", "тысяча ", "тысячи "};
inline constexpr GroupNames kNoName = {"", "", ""};

inline constexpr std::string_view kRublesPlural = "рублей";
inline constexpr std::string_view kRubleSingular = "рубль";
inline constexpr std::string_view kRublesFew = "рубля";

}  // namespace velmora::words

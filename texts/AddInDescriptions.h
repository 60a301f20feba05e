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

// The Excel add-in's name in the add-ins list, and the category its
// function wizard files the function under.
inline constexpr std::string_view kExcelAddInName = "Velmora: сумма прописью";
inline constexpr std::string_view kExcelFunctionCategory = "Текстовые";

// The two display names, for reading a name back in either interface.
inline constexpr std::string_view kRussianFunctionName = "СУММАПРОПИСЬЮ";
inline constexpr std::string_view kEnglishFunctionName = "AMOUNTINWORDS";

inline constexpr FunctionTexts kRussianFunctionTexts = {
    kRussianFunctionName,
    "Сумма в рублях прописью, как её пишет Velmora; с НДС, начисленным сверху или выделенным из цены.",
    "Текст",
    {
        {"сумма", "Сумма в рублях: число или текст с десятичной запятой."},
        {"режим", "0 или пусто — сумма прописью; 1 — цена включает НДС; 2 — НДС начисляется на цену."},
        {"ставка", "Ставка НДС в процентах, больше нуля; по умолчанию 18."},
    },
};

inline constexpr FunctionTexts kEnglishFunctionTexts = {
    kEnglishFunctionName,
    "The ruble amount in Russian words as Velmora writes it; with VAT added to a price or taken out of it.",
    "Text",
    {
        {"amount", "The amount in rubles: a number, or a text with the decimal comma."},
        {"mode", "0 or empty: the amount in words; 1: the price includes VAT; 2: VAT is added to the price."},
        {"rate", "The VAT rate in percent, above zero; 18 when left out."},
    },
};

// The Russian texts for a Russian interface ("ru", "ru-RU"), the English ones
// for every other language.
inline const FunctionTexts& FunctionTextsFor(std::string_view language)
{
    return language == "ru" ? kRussianFunctionTexts : kEnglishFunctionTexts;
}

}  // namespace velmora::office

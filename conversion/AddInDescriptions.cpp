/*
 * Keeps the wizard's texts as two compile-time tables and hands one out by reference, so no call
 * copies text and the reference stays valid for the whole run.
 */
#include "AddInDescriptions.h"

namespace velmora::office {
namespace {

// The 18 is literal text, not built from kDefaultRate, so changing that constant leaves both
// tables unchanged.
constexpr FunctionTexts kRussian = {
    kRussianFunctionName,
    "Сумма в рублях прописью, как её пишет Velmora; с НДС, начисленным сверху или выделенным из цены.",
    "Текст",
    {
        {"сумма", "Сумма в рублях: число или текст с десятичной запятой."},
        {"режим", "0 или пусто — сумма прописью; 1 — цена включает НДС; 2 — НДС начисляется на цену."},
        {"ставка", "Ставка НДС в процентах, больше нуля; по умолчанию 18."},
    },
};

// Arguments pair with those of kRussian by position, so reordering them must be done in both.
constexpr FunctionTexts kEnglish = {
    kEnglishFunctionName,
    "The ruble amount in Russian words as Velmora writes it; with VAT added to a price or taken out of it.",
    "Text",
    {
        {"amount", "The amount in rubles: a number, or a text with the decimal comma."},
        {"mode", "0 or empty: the amount in words; 1: the price includes VAT; 2: VAT is added to the price."},
        {"rate", "The VAT rate in percent, above zero; 18 when left out."},
    },
};

}  // namespace

const FunctionTexts& FunctionTextsFor(std::string_view language)
{
    return language == "ru" ? kRussian : kEnglish;
}

}  // namespace velmora::office

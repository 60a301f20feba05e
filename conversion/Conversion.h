#pragma once

#include "ConversionError.h"
#include "ConversionMode.h"

#include <string>
#include <string_view>

namespace velmora {

// What one conversion gives: the phrase and its parts, or why there is none.
struct ConversionResult {
    ConversionError error = ConversionError::None;
    std::string phrase;  // "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)"
    std::string wholeRubles;        // the whole rubles in words' figure, digits only: "1234"
    std::string paddedWholeRubles;  // the same zero-padded to 12 digits: "000000001234"
    std::string words;              // the whole rubles in words, capitalised
    std::string rubleWord;          // "рубль", "рубля" or "рублей"
    // The text of the figure the words were to describe, as it stood when
    // the conversion failed; empty when it failed before there was one.
    std::string failedAmountText;

    bool Succeeded() const { return error == ConversionError::None; }
};

// The conversion of an amount text in a mode at a VAT rate in percent: the
// amount itself in words, a price that holds VAT, or a price VAT is added to.
ConversionResult ConvertAmountText(ConversionMode mode, std::string_view amountText, float rate);

// The same conversion written into result, whose texts keep their storage
// from one conversion to the next: for converting many amounts in a row.
// amountText must not lie in one of result's texts.
void ConvertAmountTextInto(ConversionMode mode, std::string_view amountText, float rate, ConversionResult& result);

}  // namespace velmora

#pragma once

#include <string>

namespace velmora {

// The main window's conversion state: the rate, the phrase and its parts.
// The shell owns one instance; its logic gets it by reference.
struct UMainState {
    float NDSRate = 18.0f;       // VAT rate in percent
    std::string ResultText;      // the phrase of the current conversion
    std::string LastResultText;  // the last finished phrase; never emptied
    std::string WordsText;       // the amount in words, capitalised
    std::string RubleWord;       // "рубль", "рубля" or "рублей"
    std::string RublesText;      // whole rubles of the last rounded amount
};

}  // namespace velmora

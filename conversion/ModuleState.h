#pragma once

#include <string>

namespace velmora {

// The conversion state shared by the main window, the deliveries and the
// word-processor mode. The shell owns one instance; everything else gets it
// by reference.
struct UMainState {
    float NDSRate = 18.0f;       // VAT rate in percent
    std::string ResultText;      // the phrase of the current conversion
    std::string LastResultText;  // the last finished phrase; never emptied
    std::string WordsText;       // the amount in words, capitalised
    std::string RubleWord;       // "рубль", "рубля" or "рублей"
    std::string RublesText;      // whole rubles of the last rounded amount
    bool WordMode = false;       // set for the whole run of the "w" mode
};

}  // namespace velmora

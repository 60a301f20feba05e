#pragma once

#include "ModuleState.h"

#include <string>
#include <string_view>

namespace velmora {

// The group a GroupToWords call writes.
enum class GroupCode : int {
    Millions = 0,
    Thousands = 1,
    Units = 2,
    Billions = 4,
};

// Appends one three-digit group with its name to state.WordsText and sets
// state.RubleWord; each digit is a text of one character. A character that
// is not a digit raises EConvertError.
void GroupToWords(std::string_view hundreds, std::string_view tens, GroupCode code, std::string_view units,
                  UMainState& state);

// The same without the exception: false for a non-digit.
bool TryGroupToWords(std::string_view hundreds, std::string_view tens, GroupCode code, std::string_view units,
                     UMainState& state);

// The group loop: writes the whole rubles (plain digits, at most 12) in words
// into state.WordsText, capitalised, with the agreeing state.RubleWord.
// Returns the text padded with "0" to 12 characters; raises EConvertError
// when a group holds a non-digit.
std::string WriteRublesInWords(std::string_view wholeRubles, UMainState& state);

// The same without the exception: false when a group holds a non-digit.
bool TryWriteRublesInWords(std::string_view wholeRubles, UMainState& state, std::string& padded);

// The first letter upper-cased, Cyrillic included; the rest unchanged.
std::string CapitaliseFirstLetter(std::string text);

}  // namespace velmora

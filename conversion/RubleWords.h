#pragma once

#include "ModuleState.h"

#include <cstddef>
#include <cstdint>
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

// The longest words of whole rubles below 10^12 (bytes): four longest groups
// and the three group names.
inline constexpr size_t kLongestRublesInWords = 271;

// The words writer copies words in blocks of up to this many bytes and moves
// on by their length: its buffer needs this much room past the words.
inline constexpr size_t kWordsWriteSlack = 64;

// The group loop on the whole rubles as a number below 10^12: writes at out
// the words the loop leaves in WordsText, capitalised (or "Ноль "), and sets
// rubleWord to the agreeing ruble word; returns the end of the words.
char* WriteRublesInWords(uint64_t rubles, char* out, std::string_view& rubleWord);

// The first letter upper-cased, Cyrillic included; the rest unchanged.
std::string CapitaliseFirstLetter(std::string text);

}  // namespace velmora

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The longest words of whole rubles below 10^12 (bytes): four longest groups
// and the three group names.
inline constexpr size_t kLongestRublesInWords = 271;

// The words writer copies words in blocks of up to this many bytes and moves
// on by their length: its buffer needs this much room past the words.
inline constexpr size_t kWordsWriteSlack = 64;

// The whole rubles, a number below 10^12, in words: writes at out the words
// group by group, each word followed by a blank, capitalised (or "Ноль "),
// and sets rubleWord to the agreeing ruble word; returns the end of the words.
char* WriteRublesInWords(uint64_t rubles, char* out, std::string_view& rubleWord);

// The first letter upper-cased, Cyrillic included; the rest unchanged.
std::string CapitaliseFirstLetter(std::string text);

}  // namespace velmora

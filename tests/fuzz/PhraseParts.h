#pragma once

#include "conversion/ConversionMode.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velmora::fuzz {

// A result phrase cut along its mode's template:
//   amount in words: F " руб. (" W ", " K " коп.)"
//   the VAT modes:   F " руб., НДС- " F " руб., итого " F " руб. (" W ", " K " коп.)"
struct PhraseParts {
    std::vector<std::string_view> figures;  // the money texts, in order
    std::string_view words;                 // the words with the ruble word
    std::string_view kopecks;               // the two kopeck digits
};

// Nothing when the phrase does not follow the template.
std::optional<PhraseParts> SplitPhrase(ConversionMode mode, std::string_view phrase);

}  // namespace velmora::fuzz

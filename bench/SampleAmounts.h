#pragma once

#include "conversion/ConversionMode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::bench {

// Amounts as people type them: up to 12 digits of rubles, mostly kopecks,
// short amounts as often as long ones. The same list for every benchmark, so
// that each compares like with like.
const std::vector<std::string>& SampleAmounts();

// The whole rubles that the phrase of each sample amount writes in words in
// the mode (at 18 percent): the amount's, or the total's with VAT added.
std::vector<int64_t> SampleRublesInWords(ConversionMode mode);

}  // namespace velmora::bench

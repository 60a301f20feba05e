#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::fuzz {

// The kopecks a sound money text stands for ("1 234,50" -> 123450): one to
// four groups of digits, the first of one to three digits without a leading
// zero (unless it is the only "0"), the others of three, single spaces
// between them, a comma and two digits. Nothing for any other text.
std::optional<uint64_t> MoneyTextKopecks(std::string_view text);

}  // namespace velmora::fuzz

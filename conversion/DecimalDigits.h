#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace velmora::digits {

// "000" to "999" one after another: the three digits of every group.
inline constexpr std::array<char, 3000> kGroupDigits = [] {
    std::array<char, 3000> table{};
    for (int group = 0; group < 1000; ++group) {
        table[3 * group] = static_cast<char>('0' + group / 100);
        table[3 * group + 1] = static_cast<char>('0' + group / 10 % 10);
        table[3 * group + 2] = static_cast<char>('0' + group % 10);
    }
    return table;
}();

// A group from 0 to 999 as three digits, leading zeros included.
inline char* WriteThreeDigits(char* out, unsigned group)
{
    std::memcpy(out, &kGroupDigits[3 * group], 3);
    return out + 3;
}

// A group from 0 to 999 without leading zeros ("0" for 0).
inline char* WriteGroupDigits(char* out, unsigned group)
{
    const unsigned skipped = group >= 100 ? 0 : group >= 10 ? 1 : 2;
    std::memcpy(out, &kGroupDigits[3 * group + skipped], 3 - skipped);
    return out + 3 - skipped;
}

// The last two digits of a number from 0 to 99.
inline char* WriteTwoDigits(char* out, unsigned value)
{
    std::memcpy(out, &kGroupDigits[3 * value + 1], 2);
    return out + 2;
}

// The four three-digit groups of a number below 10^12, billions first.
struct FourGroups {
    unsigned group[4];
};

inline FourGroups GroupsOf(uint64_t number)
{
    const auto low = static_cast<uint32_t>(number % 1'000'000);
    const auto high = static_cast<uint32_t>(number / 1'000'000 % 1'000'000);
    return {{high / 1000, high % 1000, low / 1000, low % 1000}};
}

}  // namespace velmora::digits

#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace velmora::fuzz {

// A VAT rate of the kind chosen by kind, made from bits: any finite float
// (the settings file holds any finite float; the reader stores the largest
// float for a number beyond the range), zero of either sign, negative,
// denormal, huge, the pole at -100 and its neighbours, or an everyday rate.
inline float FuzzedRate(unsigned kind, uint32_t bits)
{
    float raw;
    std::memcpy(&raw, &bits, sizeof raw);
    if (std::isnan(raw))
        raw = 0.0f;
    else if (std::isinf(raw))
        raw = std::copysign(FLT_MAX, raw);
    switch (kind % 8) {
    case 0:
        return raw;
    case 1:
        return 18.0f;
    case 2:
        return (bits & 1) != 0 ? -0.0f : 0.0f;
    case 3:
        return -std::fabs(raw);
    case 4: {
        const uint32_t denormal = bits & 0x807fffffu;
        float value;
        std::memcpy(&value, &denormal, sizeof value);
        return value;
    }
    case 5:
        return std::copysign(FLT_MAX / static_cast<float>(1 + (bits & 0xffff)), raw);
    case 6: {
        float pole = -100.0f;
        for (uint32_t step = bits % 5; step > 0; --step)
            pole = std::nextafter(pole, (bits & 8) != 0 ? 0.0f : -200.0f);
        return pole;
    }
    default:
        return static_cast<float>(bits % 10000) / 100.0f;
    }
}

}  // namespace velmora::fuzz

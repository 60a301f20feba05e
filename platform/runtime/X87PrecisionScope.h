#pragma once

#include <cstdint>

namespace velmora {

// Sets the x87 unit to the 64-bit mantissa and rounding to nearest for its
// lifetime, and restores the caller's setting at its end. Programs start so,
// but a library runs with whatever its host set: Microsoft's run time sets a
// 53-bit mantissa, which would round every extended step to double.
class X87PrecisionScope {
public:
    X87PrecisionScope()
    {
#if defined(__i386__) || defined(__x86_64__)
        __asm__ __volatile__("fnstcw %0" : "=m"(m_saved));
        const uint16_t wanted = static_cast<uint16_t>((m_saved & ~kRoundingBits) | kExtendedPrecisionBits);
        m_changed = wanted != m_saved;
        if (m_changed)
            __asm__ __volatile__("fldcw %0" : : "m"(wanted));
#endif
    }
    ~X87PrecisionScope()
    {
#if defined(__i386__) || defined(__x86_64__)
        if (m_changed)
            __asm__ __volatile__("fldcw %0" : : "m"(m_saved));
#endif
    }
    X87PrecisionScope(const X87PrecisionScope&) = delete;
    X87PrecisionScope& operator=(const X87PrecisionScope&) = delete;

private:
    static constexpr uint16_t kExtendedPrecisionBits = 0x0300;  // precision control 11: 64-bit mantissa
    static constexpr uint16_t kRoundingBits = 0x0c00;           // rounding control 00: to nearest
    uint16_t m_saved = 0;
    bool m_changed = false;
};

}  // namespace velmora

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace velmora::fuzz {

// Takes fixed-size fields from the front of a fuzz input; an exhausted input
// gives zeros, so every input has a meaning.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t TakeByte()
    {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++;
    }

    uint32_t TakeWord()
    {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = word << 8 | TakeByte();
        return word;
    }

    float TakeFloatBits()
    {
        const uint32_t bits = TakeWord();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    std::string_view TakeRest()
    {
        std::string_view rest(reinterpret_cast<const char*>(m_data), m_size);
        m_data += m_size;
        m_size = 0;
        return rest;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
};

}  // namespace velmora::fuzz

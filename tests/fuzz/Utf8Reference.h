/*
 * Converts between UTF-8 text and code points. Decoding finds the length from the lead byte,
 * gathers the bits and then judges the finished value; one bad sequence refuses the whole text.
 * For text that decodes, encoding the points gives the same bytes back, since just the shortest
 * form is accepted.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::fuzz {

// The code points of a text when it is well-formed UTF-8 (shortest form, no
// surrogates, nothing beyond U+10FFFF), nothing otherwise. Decodes by value,
// not by the byte ranges the code under test uses.
inline std::optional<std::vector<char32_t>> DecodeStrictUtf8(std::string_view text)
{
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A continuation byte or a lead from 0xF8 up gets length 0 and is refused.
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        // The shift leaves the payload bits: 0x1F, 0x0F or 0x07 for two, three or four bytes.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (byte >> 6 != 2)
                return std::nullopt;
            value = value << 6 | (byte & 0x3F);
        }
        // Indexed by length. C0 AF decodes to 0x2F, below 0x80, and is refused as overlong.
        static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kShortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        points.push_back(value);
        i += length;
    }
    return points;
}

// Does not check the points: a surrogate would be written as three bytes, which the decoder
// refuses.
inline std::string EncodeUtf8(const std::vector<char32_t>& points)
{
    std::string out;
    for (char32_t c : points) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20BD becomes E2 82 BD.
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace velmora::fuzz

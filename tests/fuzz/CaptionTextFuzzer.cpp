// Window captions as other X clients set them: any bytes, said to be UTF-8 or
// Latin-1, become valid UTF-8, cut after whole characters.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "Utf8Reference.h"
#include "platform/windows/CaptionText.h"

#include <string>

using namespace velmora;
using namespace velmora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput fuzz(data, size);
    const uint8_t flags = fuzz.TakeByte();
    // A 12-bit limit from 0 to 4095: the second byte gives the upper eight bits, the top half of
    // flags the lower four. With flags 0x31 and a second byte of 0x02 it is 0x23, or 35, for a
    // Latin-1 caption.
    const size_t maxChars = fuzz.TakeByte() << 4 | (flags >> 4);
    const bool latin1 = (flags & 1) != 0;
    const std::string_view bytes = fuzz.TakeRest();

    const std::string caption = latin1 ? Latin1CaptionToUtf8(bytes) : ValidUtf8Caption(bytes);
    const auto points = DecodeStrictUtf8(caption);
    FUZZ_CHECK(points.has_value(), "a caption became malformed UTF-8");
    if (latin1) {
        // Counts code points, not bytes: the Latin-1 byte 0xE9 becomes U+00E9, one character but
        // two bytes of UTF-8.
        FUZZ_CHECK(points->size() == bytes.size(), "a Latin-1 caption changed its length");
        for (size_t i = 0; i < bytes.size(); ++i)
            FUZZ_CHECK((*points)[i] == static_cast<unsigned char>(bytes[i]), "a Latin-1 character changed");
    } else if (DecodeStrictUtf8(bytes)) {
        FUZZ_CHECK(caption == std::string(bytes), "a well-formed caption changed");
    } else {
        FUZZ_CHECK(caption != std::string(bytes), "a malformed caption passed unchanged");
        // Repairing must settle in one pass: its result is well-formed and so has to pass through
        // unchanged.
        FUZZ_CHECK(ValidUtf8Caption(caption) == caption, "a repaired caption is repaired again");
    }

    const std::string first = FirstCharacters(caption, maxChars);
    const auto firstPoints = DecodeStrictUtf8(first);
    FUZZ_CHECK(caption.starts_with(first), "the cut caption is not its beginning");
    FUZZ_CHECK(firstPoints.has_value(), "the cut fell inside a character");
    // The limit counts code points. Zero must give an empty text, and a limit beyond the length
    // the whole caption; the prefix check above would also accept a cut that is too short.
    FUZZ_CHECK(firstPoints->size() == std::min(maxChars, points->size()), "the cut kept the wrong count");
    return 0;
}

// The Windows ANSI text conversion (window captions in Windows-1251), built
// on Linux over a model of the two Win32 calls: every ANSI text reads as
// valid UTF-8, one character for each byte, ASCII as itself and the bytes
// from 0xC0 on as the Cyrillic letters А to я; its UTF-16 says the same.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "Utf8Reference.h"
#include "platform/window_services/win32/AnsiText.h"

#include <string>
#include <vector>

using namespace velmora;
using namespace velmora::fuzz;

namespace {

// The character a byte of Windows-1251 stands for, where it follows from the
// byte alone: ASCII, and the 64 Cyrillic letters in alphabetical order.
bool ReadsAsItsCharacter(unsigned char byte, char32_t c)
{
    if (byte < 0x80)
        return c == byte;
    if (byte >= 0xC0)
        return c == 0x410 + (byte - 0xC0u);
    return c >= 0x80 && !(c >= 0x410 && c <= 0x44F);
}

void CheckAnsiText(std::string_view ansi)
{
    const std::string utf8 = AnsiToUtf8(ansi);
    const auto points = DecodeStrictUtf8(utf8);
    FUZZ_CHECK(points.has_value(), "ANSI text became malformed UTF-8");
    FUZZ_CHECK(points->size() == ansi.size(), "one byte did not give one character");
    for (size_t i = 0; i < ansi.size(); ++i)
        FUZZ_CHECK(ReadsAsItsCharacter(static_cast<unsigned char>(ansi[i]), (*points)[i]),
                   "a byte did not read as its character");
    const std::u16string units = AnsiToUtf16(ansi);
    FUZZ_CHECK(units.size() == ansi.size(), "one byte did not give one unit");
    FUZZ_CHECK(EncodeUtf8(std::vector<char32_t>(units.begin(), units.end())) == utf8,
               "the units do not say what the UTF-8 says");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckAnsiText(FuzzInput(data, size).TakeRest());
    return 0;
}

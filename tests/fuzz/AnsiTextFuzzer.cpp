// The Windows ANSI text conversion (window captions and 8-bit clipboard text
// in Windows-1251), built on Linux over a model of the two Win32 calls: every
// ANSI text reads as valid UTF-8 and writes back to itself; a UTF-8 text is
// written only when each character has its byte, and malformed UTF-8 never.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "Utf8Reference.h"
#include "platform/window_services/win32/AnsiText.h"

#include <string>

using namespace velmora;
using namespace velmora::fuzz;

namespace {

// The characters Windows-1251 holds beyond ASCII, as code points.
bool InCodePage(char32_t c)
{
    static const std::u16string kUpper = AnsiToUtf16(std::string_view(
        "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A"
        "\x9B\x9C\x9D\x9E\x9F\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF\xB0\xB1\xB2\xB3\xB4\xB5"
        "\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF",
        64));
    return c < 0x80 || (c >= 0x410 && c <= 0x44F) ||
           (c <= 0xFFFF && kUpper.find(static_cast<char16_t>(c)) != std::u16string::npos);
}

void CheckAnsiText(std::string_view ansi)
{
    const std::string utf8 = AnsiToUtf8(ansi);
    const auto points = DecodeStrictUtf8(utf8);
    FUZZ_CHECK(points.has_value(), "ANSI text became malformed UTF-8");
    FUZZ_CHECK(points->size() == ansi.size(), "one byte did not give one character");
    const auto back = Utf8ToAnsi(utf8);
    FUZZ_CHECK(back.has_value() && *back == std::string(ansi), "ANSI text did not write back to itself");
    const std::u16string units = AnsiToUtf16(ansi);
    FUZZ_CHECK(units.size() == ansi.size(), "one byte did not give one unit");
    FUZZ_CHECK(Utf16ToAnsi(units) == std::optional<std::string>(std::string(ansi)), "the units did not write back");
}

void CheckUtf8Text(std::string_view utf8)
{
    const auto ansi = Utf8ToAnsi(utf8);
    const auto points = DecodeStrictUtf8(utf8);
    if (!points) {
        FUZZ_CHECK(!ansi.has_value(), "malformed UTF-8 was written as ANSI text");
        return;
    }
    bool representable = true;
    for (char32_t c : *points)
        representable = representable && InCodePage(c);
    FUZZ_CHECK(ansi.has_value() == representable,
               representable ? "a text of the code page was refused" : "a character the code page lacks was written");
    if (ansi) {
        FUZZ_CHECK(ansi->size() == points->size(), "one character did not give one byte");
        FUZZ_CHECK(AnsiToUtf8(*ansi) == std::string(utf8), "the ANSI text does not read back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput fuzz(data, size);
    const bool fromAnsi = (fuzz.TakeByte() & 1) == 0;
    const std::string_view rest = fuzz.TakeRest();
    if (fromAnsi)
        CheckAnsiText(rest);
    else
        CheckUtf8Text(rest);
    return 0;
}

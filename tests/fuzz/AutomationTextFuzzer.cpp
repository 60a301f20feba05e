// The text that comes back from the office: the selection's UTF-16 text made
// the program's UTF-8 (and typed back as UTF-16), whatever units it holds.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "Utf8Reference.h"
#include "platform/automation/AutomationString.h"

#include <string>

using namespace velmora;
using namespace velmora::fuzz;

namespace {

bool IsHigh(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool IsLow(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// The code points of UTF-16 units, an unpaired surrogate read as U+FFFD.
std::vector<char32_t> DecodeUtf16(std::u16string_view units)
{
    std::vector<char32_t> points;
    for (size_t i = 0; i < units.size(); ++i) {
        // A high unit directly followed by a low one makes one code point: 0xD83D 0xDE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The bound on i + 1 lets a high unit at the
        // very end count as unpaired.
        if (IsHigh(units[i]) && i + 1 < units.size() && IsLow(units[i + 1])) {
            points.push_back(0x10000 + (char32_t(units[i] - 0xD800) << 10) + char32_t(units[i + 1] - 0xDC00));
            ++i;
        } else {
            points.push_back(IsHigh(units[i]) || IsLow(units[i]) ? 0xFFFD : units[i]);
        }
    }
    return points;
}

void CheckUnitsFromTheOffice(std::string_view bytes)
{
    std::u16string units;
    // Two bytes make a unit, low byte first, so 3D D8 reads as 0xD83D; an odd last byte is
    // dropped. Surrogates can thus turn up in any order, paired or not.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1])
                                                                                  << 8);
    const std::string utf8 = automation::FromAutomationString(units);
    const auto points = DecodeStrictUtf8(utf8);
    // Fail aborts, so the lines below may dereference points.
    FUZZ_CHECK(points.has_value(), "the office's text became malformed UTF-8");
    FUZZ_CHECK(*points == DecodeUtf16(units), "the office's text changed characters on the way");
    // The bound holds because a unit outside a pair, or the U+FFFD put in its place, takes at most
    // three bytes, while a pair takes four for its two units.
    FUZZ_CHECK(utf8.size() <= 3 * units.size(), "more than three bytes a unit");
    // Typed back, the text is the office's own, unpaired surrogates aside.
    const std::u16string back = automation::ToAutomationString(utf8);
    FUZZ_CHECK(DecodeUtf16(back) == *points, "the text typed back differs");
}

void CheckProgramText(std::string_view bytes)
{
    const std::u16string units = automation::ToAutomationString(bytes);
    // Well-formed UTF-8 stays within this bound: one to three bytes give one unit, four bytes give
    // two.
    FUZZ_CHECK(units.size() <= bytes.size(), "more units than bytes");
    for (size_t i = 0; i < units.size(); ++i) {
        if (IsHigh(units[i])) {
            FUZZ_CHECK(i + 1 < units.size() && IsLow(units[i + 1]), "an unpaired high surrogate was sent");
            // Steps over the low half just checked, so any low unit the loop itself meets has no
            // high one before it.
            ++i;
        } else {
            FUZZ_CHECK(!IsLow(units[i]), "an unpaired low surrogate was sent");
        }
    }
    // Well-formed bytes must survive the round trip exactly. Malformed ones cannot, so for them it
    // is enough that the repaired text gives the same units when converted again.
    const std::string back = automation::FromAutomationString(units);
    if (const auto points = DecodeStrictUtf8(bytes))
        FUZZ_CHECK(back == std::string(bytes), "well-formed UTF-8 did not come back unchanged");
    else
        FUZZ_CHECK(automation::ToAutomationString(back) == units, "the replaced text does not read the same again");
    FUZZ_CHECK(DecodeStrictUtf8(back).has_value(), "the text came back malformed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput fuzz(data, size);
    // The lowest bit of the first byte picks the direction; the bytes after it are the text.
    const bool fromTheOffice = (fuzz.TakeByte() & 1) == 0;
    const std::string_view rest = fuzz.TakeRest();
    if (fromTheOffice)
        CheckUnitsFromTheOffice(rest);
    else
        CheckProgramText(rest);
    return 0;
}

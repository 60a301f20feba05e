// The number texts: the amount and rate parser against a reader of its own,
// and the general format against the C library's printing.
#include "FuzzCheck.h"
#include "ReferenceNumber.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"
#include "settings/VatRateText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace velmora;
using namespace velmora::fuzz;

namespace {

std::string Shown(std::string_view text)
{
    return "text \"" + std::string(text) + "\"";
}

std::string Shown(long double value)
{
    char buffer[64];
    // 21 significant digits tell any two extended values apart; the hexadecimal form shows the
    // exact bits.
    std::snprintf(buffer, sizeof buffer, "%.21Lg (%La)", value, value);
    return buffer;
}

bool SameValue(long double a, long double b)
{
    // == takes -0 and 0 for equal, so the signs are compared as well; a NaN on either side fails.
    return a == b && std::signbit(a) == std::signbit(b);
}

void CheckParse(std::string_view text, const std::optional<long double>& parsed)
{
    if (!MatchesAmountSyntax(text)) {
        FUZZ_CHECK(!parsed, Shown(text) + " is no number, read as " + Shown(*parsed));
        return;
    }
    const ReferenceValue reference = ReferenceParse(text);
    // An overflow must be refused, not read as infinity. An underflow is not flagged, so such a
    // text must be accepted with the tiny or zero value the reference gives.
    if (reference.overflow) {
        FUZZ_CHECK(!parsed, Shown(text) + " is beyond the extended range, read as " + Shown(*parsed));
        return;
    }
    FUZZ_CHECK(parsed, Shown(text) + " was refused");
    FUZZ_CHECK(SameValue(*parsed, reference.value),
               Shown(text) + " read as " + Shown(*parsed) + ", nearest is " + Shown(reference.value));
}

void CheckStrToFloatAgrees(std::string_view text, const std::optional<long double>& parsed)
{
    // Agreement is checked both ways: a returned value needs an equal parsed one, and a conversion
    // error needs parsed to be empty.
    try {
        const long double value = StrToFloat(text);
        FUZZ_CHECK(parsed && SameValue(value, *parsed), Shown(text) + " raised no conversion error");
    } catch (const EConvertError&) {
        FUZZ_CHECK(!parsed, Shown(text) + " raised a conversion error");
    }
}

// The printed text follows the general format, reads back, and prints again
// the same: a number shown to the user and typed back does not drift.
void CheckPrinting(long double value)
{
    // Raw bytes can form an infinity or a NaN, which have no number text to read back.
    if (!std::isfinite(value))
        return;
    const std::string printed = FloatToStrGeneral(value);
    FUZZ_CHECK(printed == ReferenceGeneralFormat(value),
               Shown(value) + " printed \"" + printed + "\", expected \"" + ReferenceGeneralFormat(value) + "\"");
    const auto reread = TryParseExtended(printed);
    FUZZ_CHECK(reread, Shown(value) + " printed \"" + printed + "\", which does not read back");
    // The texts are compared, not the values, because printing may round digits away; the reread
    // number may differ from value but must print alike.
    FUZZ_CHECK(FloatToStrGeneral(*reread) == printed, Shown(value) + " printed \"" + printed + "\", read back as " +
                                                          Shown(*reread) + ", which prints differently");
}

void CheckRateText(std::string_view text, const std::optional<long double>& parsed)
{
    const RateTextResult result = ParseRateText(text);
    if (!parsed) {
        FUZZ_CHECK(result.error == RateTextError::NotANumber,
                   Shown(text) + " as a rate was not refused as no number");
        return;
    }
    const long double value = *parsed;
    // Halfway past the largest float rounds to infinity.
    if (std::fabs(value) >= 0x1p128L - 0x1p103L) {
        FUZZ_CHECK(result.error == RateTextError::OutOfRange, Shown(text) + " as a rate is beyond the float range");
        return;
    }
    // FLT_MAX is 2^128 - 2^104, so values between it and the limit 2^128 - 2^103 are expected as
    // the largest float with their own sign. Handling them before the cast keeps the cast within
    // the range of float.
    const float expected = std::fabs(value) > static_cast<long double>(FLT_MAX)
                               ? std::copysign(FLT_MAX, static_cast<float>(std::signbit(value) ? -1 : 1))
                               : static_cast<float>(value);
    FUZZ_CHECK(result.error != RateTextError::OutOfRange, Shown(text) + " as a rate was refused as out of range");
    // The sign test uses the rounded float, not the parsed value: "1e-50" is positive as an
    // extended number but becomes 0 as a float, so NotPositive is expected.
    FUZZ_CHECK(result.error == (expected > 0 ? RateTextError::None : RateTextError::NotPositive),
               Shown(text) + " as a rate gave the wrong verdict");
    // Comparing bytes tells -0 from 0. The check also runs for NotPositive, so the rate must be
    // filled in even when the verdict refuses it.
    FUZZ_CHECK(std::memcmp(&result.rate, &expected, sizeof expected) == 0,
               Shown(text) + " as a rate gave another float");
    if (result.error != RateTextError::None)
        return;
    // Cancel at the prompt submits the offered text: it must give the same rate.
    const std::string offered = RateDefaultText(result.rate);
    // Only an accepted rate reaches this point, so the offered text must be accepted too and give
    // exactly the same float.
    const RateTextResult again = ParseRateText(offered);
    FUZZ_CHECK(again.error == RateTextError::None && again.rate == result.rate,
               Shown(text) + " as a rate is offered back as \"" + offered + "\", which gives another rate");
}

// Ten bytes as an extended value; the explicit top bit of the mantissa is set
// as the encoding demands, so that every input is a canonical number.
long double ExtendedFromBytes(const uint8_t* data)
{
    uint64_t mantissa;
    uint16_t exponent;
    std::memcpy(&mantissa, data, sizeof mantissa);
    std::memcpy(&exponent, data + 8, sizeof exponent);
    // The low 15 bits hold the exponent, the top one the sign. A zero exponent marks a zero or a
    // denormal, whose explicit top mantissa bit must be clear; other exponents need it set.
    if ((exponent & 0x7fff) == 0)
        mantissa &= ~(uint64_t{1} << 63);
    else
        mantissa |= uint64_t{1} << 63;
    // A long double takes more room than its ten value bytes; the padding stays zero. The layout
    // assumed is the little-endian x87 one, mantissa first and exponent at byte 8.
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + 8, &exponent, sizeof exponent);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The text is parsed once and the result shared, so the other readers are checked against the
    // very value CheckParse has compared with the reference.
    const std::optional<long double> parsed = TryParseExtended(text);
    CheckParse(text, parsed);
    CheckStrToFloatAgrees(text, parsed);
    CheckRateText(text, parsed);
    if (parsed)
        CheckPrinting(*parsed);
    // The first ten bytes are used a second time, as a raw number, so printing is exercised even
    // when the input is no number text.
    if (size >= 10)
        CheckPrinting(ExtendedFromBytes(data));
    return 0;
}

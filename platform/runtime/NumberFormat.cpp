/*
 * Turns an extended number into its general-format text, or picks out one digit of that text. Both
 * uses first reduce the magnitude to 15 decimal digits and an exponent: 128-bit integer arithmetic
 * does this for middling values, and the C library's printer takes over whenever that path
 * declines. The text is then laid out from those digits, while the single-digit query works out
 * from the same digits and exponent what the layout would put at a place. The two must therefore
 * change together, or a queried digit will no longer match the text.
 */
#include "NumberFormat.h"

#include "CLocale.h"
#include "ExtendedPrecision.h"
#include "WideProduct.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace velmora {
namespace {

constexpr int kSignificantDigits = 15;
constexpr uint64_t kLowest15Digit = 100'000'000'000'000ULL;   // 10^14
constexpr uint64_t kPast15Digits = 1'000'000'000'000'000ULL;  // 10^15

// A positive value rounded to 15 significant digits: digits * 10^(exponent - 14),
// with 10^14 <= digits < 10^15.
struct Rounded {
    uint64_t digits;
    int exponent;
};

// 10^19 is the largest power of ten below 2^64, so the table's end also sets the highest scale
// ScaleAndRound accepts.
constexpr uint64_t kPowersOfTen64[20] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};

// The general format writes exponent form for these decimal exponents.
bool IsExponentForm(int exponent)
{
    // Takes the exponent after rounding: 999999999999999,9 rounds up to 10^15 and so is written
    // "1E15". 0,0001 has exponent -4 and stays in plain form.
    return exponent >= kSignificantDigits || exponent < -4;
}

// value = mantissa * 2^binaryExponent with the mantissa's top bit set.
bool Decompose(long double value, uint64_t& mantissa, int& binaryExponent)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    uint16_t signAndExponent;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7fff;
    // Zero, subnormals, infinities, NAN and mantissas without their top bit are refused, since the
    // formula below holds for normal numbers only.
    if (biased == 0 || biased == 0x7fff || (mantissa >> 63) == 0)
        return false;
    // 16383 is the exponent bias; the further 63 makes the mantissa a whole number. For 1 the
    // mantissa is 2^63 and the binary exponent -63.
    binaryExponent = biased - 16383 - 63;
    return true;
}

// floor(value * 10^scale) rounded half to even, computed exactly in 128 bits.
bool ScaleAndRound(uint64_t mantissa, int binaryExponent, int scale, uint64_t& out)
{
    const int shift = -binaryExponent;
    // The value is mantissa / 2^shift, so scaling multiplies first and divides once, with a single
    // rounding. For 1 at scale 14 this is 2^63 * 10^14 / 2^63 = 10^14. Values of 2^64 and more
    // have no right shift and are refused.
    if (scale < 0 || scale > 19 || shift < 1 || shift > 127)
        return false;
    return ShiftRightRoundingToEven(MultiplyWide(mantissa, kPowersOfTen64[scale]), shift, out);
}

bool RoundExactly(long double magnitude, Rounded& result)
{
    uint64_t mantissa;
    int binaryExponent;
    if (!Decompose(magnitude, mantissa, binaryExponent))
        return false;
    // floor(log10(2^e)) for the leading binary digit; the true decimal
    // exponent is this or the next one.
    int exponent = ((binaryExponent + 63) * 78913) >> 18;
    // 78913 / 2^18 approximates log10(2), and the shift rounds down for negative exponents too.
    // For 12 the leading bit is 2^3, which gives exponent 0 and 12 * 10^14, too many digits; the
    // second pass, with exponent 1, gives 12 * 10^13. Each pass rounds afresh from the mantissa,
    // so nothing is rounded twice.
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
        uint64_t digits;
        if (!ScaleAndRound(mantissa, binaryExponent, kSignificantDigits - 1 - exponent, digits))
            return false;
        if (digits < kLowest15Digit)
            return false;
        if (digits < kPast15Digits) {
            result = {digits, exponent};
            return true;
        }
        if (digits == kPast15Digits && attempt == 1) {
            result = {kLowest15Digit, exponent + 1};
            return true;
        }
    }
    return false;
}

// Everything the exact path does not cover: the C library prints the digits.
Rounded RoundWithLibrary(long double magnitude)
{
    char buffer[64];
    PrintScientificInC(buffer, sizeof buffer, kSignificantDigits - 1, magnitude);
    Rounded result{0, 0};
    const char* p = buffer;
    // Skipping everything but digits drops the decimal point. The magnitude must be finite,
    // because the text of an infinity or NAN has no 'e' to end the loop.
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            result.digits = result.digits * 10 + static_cast<uint64_t>(*p - '0');
    }
    result.exponent = std::atoi(p + 1);
    return result;
}

// Writes the decimal digits of value at out; returns the end.
char* WriteInteger(char* out, unsigned value)
{
    char reversed[10];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *out++ = reversed[--count];
    return out;
}

char* WriteText(char* out, const char* text)
{
    while (*text != '\0')
        *out++ = *text++;
    return out;
}

char* Compose(char* out, bool negative, const Rounded& rounded)
{
    char digits[kSignificantDigits];
    uint64_t rest = rounded.digits;
    for (int i = kSignificantDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    // Trailing zeros go, but one digit always stays: 10^14 keeps its "1".
    int count = kSignificantDigits;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (negative)
        *out++ = '-';
    const int exponent = rounded.exponent;
    if (IsExponentForm(exponent)) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = ',';
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'E';
        if (exponent < 0)
            *out++ = '-';
        out = WriteInteger(out, static_cast<unsigned>(std::abs(exponent)));
    } else if (exponent >= 0) {
        // Places beyond the kept digits are filled with zeros: 1500 keeps "15" with exponent 3, so
        // four places are written, the last two as '0'.
        const int integerCount = exponent + 1;
        for (int i = 0; i < integerCount; ++i)
            *out++ = i < count ? digits[i] : '0';
        if (count > integerCount) {
            *out++ = ',';
            out = std::copy(digits + integerCount, digits + count, out);
        }
    } else {
        *out++ = '0';
        *out++ = ',';
        // 0,0015 has exponent -3, so two zeros follow the comma before "15".
        out = std::fill_n(out, -exponent - 1, '0');
        out = std::copy(digits, digits + count, out);
    }
    return out;
}

Rounded RoundToSignificantDigits(long double magnitude)
{
    Rounded rounded;
    if (!RoundExactly(magnitude, rounded))
        rounded = RoundWithLibrary(magnitude);
    return rounded;
}

}  // namespace

size_t FormatGeneral(long double value, char* buffer)
{
    char* end;
    if (std::isnan(value)) {
        end = WriteText(buffer, "NAN");
    } else if (std::isinf(value)) {
        end = WriteText(buffer, value < 0 ? "-INF" : "INF");
    } else if (value == 0) {
        // Negative zero also compares equal to 0 and so loses its sign.
        end = WriteText(buffer, "0");
    } else {
        const bool negative = std::signbit(value);
        const long double magnitude = negative ? -value : value;
        end = Compose(buffer, negative, RoundToSignificantDigits(magnitude));
    }
    // No terminating null is written; callers must use the returned length.
    return static_cast<size_t>(end - buffer);
}

char GeneralFormatDigit(long double value, int power)
{
    if (std::isnan(value) || std::isinf(value))
        return '\0';
    if (value == 0)
        return power == 0 ? '0' : '\0';
    const Rounded rounded = RoundToSignificantDigits(std::fabs(value));
    if (IsExponentForm(rounded.exponent))
        return '\0';
    // The text writes every place from the higher of 10^exponent and 10^0
    // down to the lower of 10^0 and its last nonzero significant digit.
    int lastSignificant = rounded.exponent - (kSignificantDigits - 1);
    uint64_t digits = rounded.digits;
    // Ends because zero has already returned above, so a nonzero digit remains. For 123,45 this
    // leaves 12345 with lastSignificant -2.
    while (digits % 10 == 0) {
        digits /= 10;
        ++lastSignificant;
    }
    if (power > std::max(rounded.exponent, 0) || power < std::min(lastSignificant, 0))
        return '\0';
    // Zeros the text writes as filler: the units of 0,0015 lie above its first digit, those of
    // 1500 below its last nonzero one.
    if (power > rounded.exponent || power < lastSignificant)
        return '0';
    // For 123,45 and power -1: 12345 / 10 % 10 = 4.
    return static_cast<char>('0' + digits / kPowersOfTen64[power - lastSignificant] % 10);
}

std::string FloatToStrGeneral(long double value)
{
    char buffer[kGeneralFormatCapacity];
    return std::string(buffer, FormatGeneral(value, buffer));
}

}  // namespace velmora

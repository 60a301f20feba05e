#include "StoredRateText.h"

#include "platform/runtime/CLocale.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <istream>

namespace velmora {
namespace {

bool IsStreamSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

// The longest number at the front of the stream, as the C library would read
// a float: sign, digits, a full stop with digits, an exponent only when a
// digit follows it. Empty when no digit can be read.
std::string TakeNumberText(std::istream& in)
{
    std::string text;
    auto takeDigits = [&] {
        bool any = false;
        while (IsDigit(in.peek())) {
            text += static_cast<char>(in.get());
            any = true;
        }
        return any;
    };
    if (in.peek() == '+' || in.peek() == '-')
        text += static_cast<char>(in.get());
    bool digits = takeDigits();
    if (in.peek() == '.') {
        text += static_cast<char>(in.get());
        digits = takeDigits() || digits;
    }
    if (!digits)
        return {};
    if (in.peek() == 'e' || in.peek() == 'E') {
        std::string exponent(1, static_cast<char>(in.get()));
        if (in.peek() == '+' || in.peek() == '-')
            exponent += static_cast<char>(in.get());
        if (IsDigit(in.peek())) {
            text += exponent;
            takeDigits();
        }
    }
    return text;
}

}  // namespace

std::string FormatStoredRate(float rate)
{
    if (rate == 0.0f)
        return "0";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(rate),
                                      std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

void ReadStoredRate(std::istream& in, float& rate)
{
    while (IsStreamSpace(in.peek()))
        in.get();
    if (in.peek() == std::char_traits<char>::eof())
        return;
    const std::string text = TakeNumberText(in);
    if (text.empty()) {
        rate = 0.0f;
        return;
    }
    errno = 0;
    const float value = StrToFloatInC(text);
    if (errno == ERANGE && std::isinf(value))
        rate = value > 0 ? FLT_MAX : -FLT_MAX;  // a stream stores the largest float on overflow
    else
        rate = value;
}

}  // namespace velmora

/*
 * Turns a number into reference text by taking the digits and the exponent apart and laying them
 * out again with a decimal comma.
 */
#include "ReferenceNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora::testing {

std::string ReferenceGeneralFormat(long double value)
{
    if (value == 0)
        return "0";
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.14Le", std::fabs(value));
    std::string digits;
    const char* p = printed;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = std::signbit(value) ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1)
            out += "," + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent >= 0) {
        // For 1234.5 the digits are 12345 and the exponent 3, so four digits go before the comma:
        // 1234,5. With too few digits zeros fill up, as in 1200 from 12.
        const size_t integerCount = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerCount)
            out += digits + std::string(integerCount - digits.size(), '0');
        else
            out += digits.substr(0, integerCount) + "," + digits.substr(integerCount);
    } else {
        // 0.00012 has exponent -4, so three zeros come before the 12.
        out += "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

}  // namespace velmora::testing

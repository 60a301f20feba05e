#pragma once

#include "platform/runtime/ExtendedPrecision.h"

namespace velmora {

// The double nearest to 0,01, used in extended arithmetic.
inline const long double kVatOneHundredth = static_cast<long double>(0.01);

// The net price and the VAT of a price, each narrowed to the double the
// phrase prints.
struct VatSplit {
    double net = 0;
    double vat = 0;
};

// A price that holds VAT at rate percent: the net is price · 100 / (100 + rate)
// and the VAT what is left of the price, both in extended precision before
// they are narrowed. Both functions are inline: velmora-convert builds
// phrases in a tight loop.
inline VatSplit SplitPriceHoldingVat(long double price, long double rate)
{
    const long double net = price * 100.0L / (100.0L + rate);
    return {NarrowToDouble(net), NarrowToDouble(price - net)};
}

// The VAT added to a net price at rate percent, with the total kept in
// extended precision: it is printed in general format where it may be out of
// range, and the phrase's total is that figure rounded to kopecks.
struct VatAddition {
    VatSplit split;
    long double total = 0;
};

// The VAT added to a net price: price · rate · 0,01 (0,01 being the double
// nearest to it) and the total price + VAT, in extended precision.
inline VatAddition AddVatToNetPrice(long double price, long double rate)
{
    const long double vat = price * rate * kVatOneHundredth;
    return {{NarrowToDouble(price), NarrowToDouble(vat)}, vat + price};
}

}  // namespace velmora

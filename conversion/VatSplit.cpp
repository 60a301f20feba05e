/*
 * Splits a price into net and VAT, or adds VAT to a net price, working in long double and
 * narrowing the parts at the end.
 */
#include "VatSplit.h"

#include "platform/runtime/ExtendedPrecision.h"

namespace velmora {
namespace {

// The double nearest to 0,01, used in extended arithmetic.
const long double kOneHundredth = static_cast<long double>(0.01);

}  // namespace

VatSplit SplitPriceHoldingVat(long double price, long double rate)
{
    // 118 at 18 percent gives 11800 / 118 = 100 net and leaves 18 as VAT.
    const long double net = price * 100.0L / (100.0L + rate);
    return {NarrowToDouble(net), NarrowToDouble(price - net)};
}

VatAddition AddVatToNetPrice(long double price, long double rate)
{
    const long double vat = price * rate * kOneHundredth;
    return {{NarrowToDouble(price), NarrowToDouble(vat)}, vat + price};
}

}  // namespace velmora

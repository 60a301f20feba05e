#pragma once

namespace velmora::fuzz {

// Faults the fuzz targets found that are reported but not yet fixed. While a
// flag is set the fuzz targets step round the fault and its regression test in
// FuzzFindingsTest.cpp is skipped; the fix clears the flag.

// A negative rate (the settings file may hold one) gives a negative net or VAT
// figure, which the phrase shows wrongly: "-1,50" for -0,50, "- 100,00", or
// without its sign from 10^11 rubles on.
inline constexpr bool kNegativeFiguresMisprinted = false;

// In "Цена вкл. НДС" the tie rule reads its "third digit after the comma" out
// of a net and VAT printed in exponent form (below 0,0001): at 10 percent the
// price "0,0000000028" gives the net "-1,01".
inline constexpr bool kTieRuleReadsExponentForm = false;

// In "Цена" the words describe the total as printed with 15 significant
// digits, the figure the total itself; from 10^10 rubles on the two can round
// to different whole rubles: at 36,57 percent the price "858539e5" gives
// "итого 117 250 670 967,99 руб. (... девятьсот шестьдесят восемь рублей, 99 коп.)".
inline constexpr bool kWordsFromPrintedTotal = false;

}  // namespace velmora::fuzz

#pragma once

#include "conversion/ConversionMode.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace velmora::bench {

// ICU's rule-based Russian spellout of the whole rubles that the phrases of
// the sample amounts write in words in the mode: the yardstick of one phrase.
void IcuSpellout(benchmark::State& state, ConversionMode mode);

// A phrase program built on ICU, the yardstick of velmora-convert: for every
// line of in, the amount read, VAT added at 18 percent, the three figures
// formatted by ICU's number formatter for "ru" with two decimals, the total's
// whole rubles spelt out by ICU's rule-based spellout, one phrase written to
// out. Returns the number of lines.
long long RunIcuPhraseProgram(std::FILE* in, std::FILE* out);

}  // namespace velmora::bench

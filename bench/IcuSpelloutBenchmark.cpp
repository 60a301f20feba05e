// ICU's rule-based Russian spellout of the same numbers, for comparison with
// the group loop.
#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

void BM_IcuSpellout(benchmark::State& s)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("ru"), status);
    format.setDefaultRuleSet("%spellout-cardinal-masculine", status);
    if (U_FAILURE(status)) {
        s.SkipWithError(u_errorName(status));
        return;
    }
    std::mt19937_64 random(11);
    std::vector<int64_t> numbers(4096);
    for (int64_t& n : numbers)
        n = static_cast<int64_t>(random() % 1'000'000'000'000ULL);
    size_t i = 0;
    for (auto _ : s) {
        icu::UnicodeString words;
        format.format(numbers[i++ % numbers.size()], words);
        std::string text;
        words.toUTF8String(text);
        benchmark::DoNotOptimize(text.data());
    }
}

BENCHMARK(BM_IcuSpellout);

}  // namespace

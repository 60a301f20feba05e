/*
 * Builds a repeatable list of amounts as text from a fixed seed, once per process, and runs it
 * through the conversion to get the ruble numbers the phrases spell.
 */
#include "SampleAmounts.h"

#include "conversion/Conversion.h"

#include <random>

namespace velmora::bench {

const std::vector<std::string>& SampleAmounts()
{
    static const std::vector<std::string> amounts = [] {
        std::mt19937_64 random(20261230);
        std::uniform_int_distribution<long long> kopecks(0, 99'999'999'999'999LL);
        std::vector<std::string> list;
        for (int i = 0; i < 4096; ++i) {
            // Dropping 0 to 39 low bits spreads the sizes from pennies to billions.
            const long long k = kopecks(random) >> (random() % 40);
            std::string amount = std::to_string(k / 100);
            // 1205 becomes "12,05" and 1200 just "12".
            if (k % 100 != 0)
                amount += (k % 100 >= 10 ? "," : ",0") + std::to_string(k % 100);
            list.push_back(amount);
        }
        return list;
    }();
    return amounts;
}

std::vector<int64_t> SampleRublesInWords(ConversionMode mode)
{
    std::vector<int64_t> rubles;
    for (const std::string& amount : SampleAmounts()) {
        const ConversionResult result = ConvertAmountText(mode, amount, 18.0f);
        if (result.Succeeded())
            rubles.push_back(std::stoll(result.wholeRubles));
    }
    return rubles;
}

}  // namespace velmora::bench

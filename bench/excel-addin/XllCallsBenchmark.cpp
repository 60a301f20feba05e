// Times 10 000 calls of AMOUNTINWORDS in the host that plays Excel's part,
// each result copied and freed as Excel does, over a mix of amounts and the
// three modes. Prints the best of several rounds; exit status 1 when it is
// not under the goal of 20 ms.
#include "tests/excel-addin/XllHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace velmora::xll;
using namespace velmora::xll::test;

int main()
{
    constexpr int kCalls = 10000;
    constexpr int kRounds = 7;
    constexpr double kGoalMs = 20.0;
    XllHost host(VELMORA_XLL_PATH);
    if (!host.Loaded() || host.Open() != 1) {
        std::fprintf(stderr, "velmora-bench-xll: the add-in did not load or open\n");
        return 2;
    }
    double best = 1e9;
    size_t characters = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCalls; ++i) {
            const double amount = 1234.5 + (i % 997) * 101.37;
            characters += host.CallCopyingText("AmountInWordsXl", HostValue::Number(amount), HostValue::Number(i % 3),
                                               i % 3 == 0 ? HostValue::Missing() : HostValue::Number(20));
        }
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    std::printf(
        "%d calls of AMOUNTINWORDS: %.2f ms (best of %d rounds; goal under %.0f ms; %zu UTF-16 characters each "
        "round)\n",
        kCalls, best, kRounds, kGoalMs, characters / kRounds);
    return best < kGoalMs ? 0 : 1;
}

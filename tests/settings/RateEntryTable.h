#pragma once

#include <string>
#include <vector>

namespace velmora::testing {

// Texts entered at the rate prompt, which opens at 18,5; a refused text is
// followed by "7". The shared rule's test and the Windows prompt driven with
// real keys go through the same table.
struct RateEntry {
    const char* typed;
    float rate;                         // the rate when the prompt is left (after "7" if refused)
    std::vector<std::string> warnings;  // shown before the prompt is left
    std::vector<std::string> defaults;  // offered by each prompt, starting from 18,5
};

inline const char* const kRateInvalid = "Вы ввели данные, содержащие недопустимые символы.";
inline const char* const kRateNotPositive = "Процентная ставка НДС должна быть больше нуля.";

inline const std::vector<RateEntry>& RateEntries()
{
    static const std::vector<RateEntry> entries = {
        {"20", 20.0f, {}, {"18,5"}},
        {" 18,5 ", 18.5f, {}, {"18,5"}},
        {"1e1", 10.0f, {}, {"18,5"}},
        {"0,0001", 0.0001f, {}, {"18,5"}},
        {"1000", 1000.0f, {}, {"18,5"}},
        {"+5", 5.0f, {}, {"18,5"}},
        {"", 7.0f, {kRateInvalid}, {"18,5", "18,5"}},
        {"18.5", 7.0f, {kRateInvalid}, {"18,5", "18,5"}},
        {"1 000", 7.0f, {kRateInvalid}, {"18,5", "18,5"}},
        {"abc", 7.0f, {kRateInvalid}, {"18,5", "18,5"}},
        {"0", 7.0f, {kRateNotPositive}, {"18,5", "0"}},
        {"-5", 7.0f, {kRateNotPositive}, {"18,5", "-5"}},
        {"-0,5e1", 7.0f, {kRateNotPositive}, {"18,5", "-5"}},
        {"1e39", 7.0f, {"Слишком большая процентная ставка НДС: допускается не более 3,4E38."}, {"18,5", "18,5"}},
    };
    return entries;
}

}  // namespace velmora::testing

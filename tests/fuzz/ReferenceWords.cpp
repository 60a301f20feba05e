/*
 * Spells a ruble count by dividing it by each scale from milliards down to single rubles. Each
 * count below a thousand is put into words by AppendBelowThousand, and Agreeing picks the noun
 * form to follow it. The words gather in one string, with AppendWord setting the spaces, and the
 * first letter is raised at the end. The tables carry the grammar, so their order and their empty
 * entries matter.
 */
#include "ReferenceWords.h"

#include <array>

namespace velmora::fuzz {
namespace {

// The thousands need "одна" and "две" where the other scales take "один" and "два".
enum class Gender { Masculine, Feminine };

struct Scale {
    uint64_t size;
    Gender gender;
    std::array<const char*, 3> forms;  // for 1, for 2 to 4, for 5 to 20 and 0
};

// The index is the number itself, in the masculine form. Entry 0 is empty, so a round 20 or 100
// adds no units word.
const std::array<const char*, 20> kBelowTwenty = {
    "",           "один",        "два",        "три",          "четыре",
    "пять",       "шесть",       "семь",       "восемь",       "девять",
    "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
    "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
// Entries 0 and 1 stay empty because a rest below 20 is taken whole from kBelowTwenty.
const std::array<const char*, 10> kTens = {"",          "",           "двадцать",  "тридцать",    "сорок",
                                           "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
const std::array<const char*, 10> kHundreds = {"",        "сто",      "двести",  "триста",    "четыреста",
                                               "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"};

// The sizes must fall and end with 1: each step passes its remainder to the next, and the last one
// writes the ruble word.
const std::array<Scale, 4> kScales = {{
    {1'000'000'000, Gender::Masculine, {"миллиард", "миллиарда", "миллиардов"}},
    {1'000'000, Gender::Masculine, {"миллион", "миллиона", "миллионов"}},
    {1'000, Gender::Feminine, {"тысяча", "тысячи", "тысяч"}},
    {1, Gender::Masculine, {"рубль", "рубля", "рублей"}},
}};

// The noun form that agrees with a count: 1, 21, 101 take the first; 2-4,
// 22-24 the second; the teens, 0 and 5-9 the third.
const char* Agreeing(const std::array<const char*, 3>& forms, unsigned count)
{
    const unsigned lastTwo = count % 100;
    const unsigned last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 19)
        return forms[2];
    if (last == 1)
        return forms[0];
    if (last >= 2 && last <= 4)
        return forms[1];
    return forms[2];
}

void AppendWord(std::string& out, const char* word)
{
    // An empty table entry is dropped before the space is added, so no double spaces arise.
    if (*word == '\0')
        return;
    if (!out.empty())
        out += ' ';
    out += word;
}

void AppendBelowThousand(std::string& out, unsigned value, Gender gender)
{
    // value must be below 1000 to stay inside the table. 342 gives "триста", then "сорок" from 42
    // / 10, then "два" or "две" from the units.
    AppendWord(out, kHundreds[value / 100]);
    const unsigned rest = value % 100;
    if (rest < 20) {
        if (gender == Gender::Feminine && rest == 1)
            AppendWord(out, "одна");
        else if (gender == Gender::Feminine && rest == 2)
            AppendWord(out, "две");
        else
            AppendWord(out, kBelowTwenty[rest]);
        return;
    }
    AppendWord(out, kTens[rest / 10]);
    const unsigned units = rest % 10;
    if (gender == Gender::Feminine && units == 1)
        AppendWord(out, "одна");
    else if (gender == Gender::Feminine && units == 2)
        AppendWord(out, "две");
    else
        AppendWord(out, kBelowTwenty[units]);
}

// Upper-cases the first Cyrillic letter (two bytes in UTF-8).
std::string Capitalised(std::string text)
{
    // Needs at least two bytes. The lower-case letters lie in two runs: "о" is D0 BE and becomes
    // D0 9E, while "т" is D1 82 and becomes D0 A2, changing the lead byte too.
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto next = static_cast<unsigned char>(text[1]);
    if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {
        text[1] = static_cast<char>(next - 0x20);
    } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {
        text[0] = static_cast<char>(0xD0);
        text[1] = static_cast<char>(next + 0x20);
    }
    return text;
}

}  // namespace

std::string RublesInWords(uint64_t rubles)
{
    std::string words;
    uint64_t rest = rubles;
    for (const Scale& scale : kScales) {
        // Rubles below 10^12 keep the milliard count at 999 or less, as AppendBelowThousand
        // requires.
        const auto count = static_cast<unsigned>(rest / scale.size);
        rest %= scale.size;
        if (scale.size == 1) {
            AppendBelowThousand(words, count, scale.gender);
            // Still empty here means that the whole amount is zero, not just its last three
            // digits.
            if (words.empty())
                words = "ноль";
            words += ' ';
            // The ruble word follows even a count of 0: 1000 gives "Одна тысяча рублей". A higher
            // scale with a count of 0 is left out whole, so 1 000 005 gives "Один миллион пять
            // рублей".
            words += Agreeing(scale.forms, count);
        } else if (count != 0) {
            AppendBelowThousand(words, count, scale.gender);
            AppendWord(words, Agreeing(scale.forms, count));
        }
    }
    return Capitalised(words);
}

}  // namespace velmora::fuzz

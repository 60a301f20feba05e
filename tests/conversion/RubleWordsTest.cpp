/*
 * Checks the writer that turns whole rubles into Russian words, together with the form of the
 * ruble word that agrees with them. Tables of known phrases cover the grammar, and loops compare
 * the writer with an independent reference over every group value and many random numbers. These
 * checks go through WordsAndRubleWord, which fills its buffer with old text first, so a wrong end
 * pointer or an unwritten byte shows in the result. Further tests cover the refusal of non-digits,
 * the exact room the longest words take, and the upper-casing of a first letter.
 */
#include "conversion/Conversion.h"
#include "conversion/RubleWords.h"
#include "tests/fuzz/ReferenceWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace velmora {
namespace {

// One number with its full expected text.
struct WordsCase {
    // Kept as text so that a case can have leading zeroes, as "000000000001" does. It must hold
    // digits that std::stoull accepts.
    const char* wholeRubles;
    const char* words;  // WordsText followed by RubleWord, as in the phrase
};

void PrintTo(const WordsCase& c, std::ostream* os)
{
    *os << c.wholeRubles;
}

// The words of rubles and the agreeing ruble word, as the phrase takes them,
// written into a buffer that holds the words of an earlier conversion.
std::string WordsAndRubleWord(uint64_t rubles)
{
    // The writer is given no size, so the caller must provide the longest words plus the slack.
    char words[kLongestRublesInWords + kWordsWriteSlack];
    const std::string_view earlier = "Остаток прошлой конвертации ";
    std::copy(earlier.begin(), earlier.end(), words);
    // A visible placeholder: a writer that left the ruble word unassigned would put "(unset)" into
    // the compared text.
    std::string_view rubleWord = "(unset)";
    const char* end = WriteRublesInWords(rubles, words, rubleWord);
    // The words already end in a space, so the ruble word is appended directly. Bytes after the
    // end pointer are not part of the result and may hold anything.
    return std::string(words, static_cast<size_t>(end - words)) + std::string(rubleWord);
}

class GroupLoop : public ::testing::TestWithParam<WordsCase> {};

TEST_P(GroupLoop, WritesTheWordsAndTheAgreeingRubleWord)
{
    EXPECT_EQ(WordsAndRubleWord(std::stoull(GetParam().wholeRubles)), GetParam().words);
}

// The last two digits choose the ruble word: 1 and 21 take "рубль", 2 and 22 take "рубля", but 11
// and 12 take "рублей". Thousands are feminine, so 21021021021, read as the groups 21, 021, 021
// and 021, has "двадцать одна тысяча" between masculine groups. Zero alone is written as "Ноль".
INSTANTIATE_TEST_SUITE_P(
    Examples, GroupLoop,
    ::testing::Values(
        WordsCase{"0", "Ноль рублей"}, WordsCase{"1", "Один рубль"}, WordsCase{"2", "Два рубля"},
        WordsCase{"5", "Пять рублей"}, WordsCase{"10", "Десять рублей"}, WordsCase{"11", "Одиннадцать рублей"},
        WordsCase{"20", "Двадцать рублей"}, WordsCase{"21", "Двадцать один рубль"},
        WordsCase{"22", "Двадцать два рубля"}, WordsCase{"101", "Сто один рубль"},
        WordsCase{"115", "Сто пятнадцать рублей"}, WordsCase{"1000", "Одна тысяча рублей"},
        WordsCase{"1002", "Одна тысяча два рубля"}, WordsCase{"1012", "Одна тысяча двенадцать рублей"},
        WordsCase{"2000", "Две тысячи рублей"}, WordsCase{"5000", "Пять тысяч рублей"},
        WordsCase{"11000", "Одиннадцать тысяч рублей"}, WordsCase{"12000", "Двенадцать тысяч рублей"},
        WordsCase{"21000", "Двадцать одна тысяча рублей"}, WordsCase{"22000", "Двадцать две тысячи рублей"},
        WordsCase{"1000000", "Один миллион рублей"}, WordsCase{"2000000", "Два миллиона рублей"},
        WordsCase{"1001001", "Один миллион одна тысяча один рубль"}, WordsCase{"1000000000", "Один миллиард рублей"},
        WordsCase{"2002002002", "Два миллиарда два миллиона две тысячи два рубля"},
        WordsCase{"21021021021",
                  "Двадцать один миллиард двадцать один миллион двадцать одна тысяча двадцать один рубль"},
        WordsCase{"999999999999",
                  "Девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов "
                  "девятьсот девяносто девять тысяч девятьсот девяносто девять рублей"}));

// Forms the examples above leave out: the teens 13 to 19 and 20 in every
// group, the few-forms of the group names, and the units of the thousands.
INSTANTIATE_TEST_SUITE_P(
    GroupForms, GroupLoop,
    ::testing::Values(
        WordsCase{"14", "Четырнадцать рублей"}, WordsCase{"19", "Девятнадцать рублей"}, WordsCase{"3", "Три рубля"},
        WordsCase{"4", "Четыре рубля"}, WordsCase{"304", "Триста четыре рубля"},
        WordsCase{"111", "Сто одиннадцать рублей"}, WordsCase{"17000", "Семнадцать тысяч рублей"},
        WordsCase{"3000", "Три тысячи рублей"}, WordsCase{"4000", "Четыре тысячи рублей"},
        WordsCase{"100000", "Сто тысяч рублей"}, WordsCase{"512000", "Пятьсот двенадцать тысяч рублей"},
        WordsCase{"13000000", "Тринадцать миллионов рублей"}, WordsCase{"4000000", "Четыре миллиона рублей"},
        WordsCase{"11000000000", "Одиннадцать миллиардов рублей"}, WordsCase{"3000000000", "Три миллиарда рублей"},
        WordsCase{"7000000001", "Семь миллиардов один рубль"}, WordsCase{"000000000001", "Один рубль"},
        WordsCase{"860090", "Восемьсот шестьдесят тысяч девяносто рублей"},
        WordsCase{"40050", "Сорок тысяч пятьдесят рублей"},
        WordsCase{"600070080", "Шестьсот миллионов семьдесят тысяч восемьдесят рублей"}));

TEST(GroupLoop, WritesEachGroupWithItsName)
{
    // The groups are 121 and 000. The thousands agree with the last digit 1 as "одна тысяча",
    // while the empty units leave the ruble word at "рублей".
    EXPECT_EQ(WordsAndRubleWord(121'000), CapitaliseFirstLetter("сто двадцать одна тысяча ") + "рублей");
    EXPECT_EQ(WordsAndRubleWord(121'213),
              CapitaliseFirstLetter("сто двадцать одна тысяча двести тринадцать ") + "рублей");
}

// A group of zeroes writes nothing, neither its name nor a ruble word of its
// own: the units' zeroes leave the plural.
TEST(GroupLoop, WritesNothingForZeroesInAnyGroup)
{
    EXPECT_EQ(WordsAndRubleWord(2'000'000'000), CapitaliseFirstLetter("два миллиарда ") + "рублей");
    // The empty group of millions lies between two written ones and must leave neither a name nor
    // a doubled space.
    EXPECT_EQ(WordsAndRubleWord(2'000'002'002), "Два миллиарда две тысячи два рубля");
    EXPECT_EQ(WordsAndRubleWord(2'002'000'002), "Два миллиарда два миллиона два рубля");
    EXPECT_EQ(WordsAndRubleWord(2'000'000), "Два миллиона рублей");
}

// A minus sign or another non-digit in the amount never reaches the words:
// the amount is refused before any words are written.
TEST(GroupLoop, AMinusSignOrANonDigitIsRefusedBeforeTheWords)
{
    // WriteRublesInWords takes an unsigned number and cannot be given these texts, so the check
    // goes through ConvertAmountText. Some are negative numbers, others are no numbers because of
    // a sign or letter in the wrong place.
    for (const char* amount : {"-5", "-1000005", "003000-10005", "0-5", "a15"}) {
        const ConversionResult result = ConvertAmountText(ConversionMode::AmountInWords, amount, 18.0f);
        EXPECT_EQ(result.error, ConversionError::InvalidInput) << amount;
        EXPECT_EQ(result.words, "") << amount;
    }
}

// The words agree with a second, independent writer of rubles in words.
void ExpectWordsAsTheReference(uint64_t rubles)
{
    // ASSERT_EQ returns from this helper only. The calling loops run on after a failure, so one
    // faulty form may be reported for many numbers.
    ASSERT_EQ(WordsAndRubleWord(rubles), fuzz::RublesInWords(rubles)) << rubles;
}

TEST(WordsFromTheNumber, AgreeWithTheReferenceOnEveryGroupValueInEveryPosition)
{
    for (uint64_t group = 0; group < 1000; ++group) {
        for (uint64_t scale : {1ULL, 1000ULL, 1000'000ULL, 1000'000'000ULL}) {
            ExpectWordsAsTheReference(group * scale);
            // The 21 in the units shows that a higher group does not disturb the words after it or
            // the ending "один рубль". At scale 1 nothing is added, since 990 + 21 would spill
            // into the thousands.
            ExpectWordsAsTheReference(group * scale + (scale > 1 ? 21 : 0));
        }
    }
}

TEST(WordsFromTheNumber, AgreeWithTheReferenceOnRandomNumbersAndTheLongestWords)
{
    std::mt19937_64 random(2612);
    // The shift of 0 to 39 bits brings 12-digit numbers down to as little as 0 or 1, so short
    // numbers are tested as well.
    for (int i = 0; i < 100'000; ++i)
        ExpectWordsAsTheReference(random() % 1'000'000'000'000ULL >> (random() % 40));
    // Eight has the longest words in each place of a group, so this number fills the most room.
    // The next one is the largest of 12 digits.
    ExpectWordsAsTheReference(888'888'888'888ULL);
    ExpectWordsAsTheReference(999'999'999'999ULL);
}

TEST(WordsFromTheNumber, TakeNoMoreRoomThanTheLongestWords)
{
    char words[kLongestRublesInWords + kWordsWriteSlack];
    std::string_view rubleWord;
    // The equality is exact: a constant that is too small would risk the buffers sized by it, and
    // one that is too large would no longer describe the longest words. The count includes the
    // trailing space but not the ruble word, which is returned separately.
    EXPECT_EQ(WriteRublesInWords(888'888'888'888ULL, words, rubleWord) - words,
              static_cast<std::ptrdiff_t>(kLongestRublesInWords));
}

// A text and the same text after its first letter is upper-cased.
struct CapitalCase {
    const char* text;
    const char* capitalised;
};

void PrintTo(const CapitalCase& c, std::ostream* os)
{
    *os << c.text;
}

class Capitalise : public ::testing::TestWithParam<CapitalCase> {};

TEST_P(Capitalise, UpperCasesOnlyTheFirstLetter)
{
    EXPECT_EQ(CapitaliseFirstLetter(GetParam().text), GetParam().capitalised);
}

// In UTF-8 a Cyrillic letter takes two bytes. For "абв" and "пять" only the second byte changes,
// but for "рубль", "сто", "яблоко" and "ёж" the first byte changes too, so both kinds are needed.
// "десять десять" shows that a later word is left alone, and a capital, a digit or an empty text
// comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Letters, Capitalise,
                         ::testing::Values(CapitalCase{"абв ", "Абв "}, CapitalCase{"пять ", "Пять "},
                                           CapitalCase{"рубль", "Рубль"}, CapitalCase{"сто ", "Сто "},
                                           CapitalCase{"яблоко", "Яблоко"}, CapitalCase{"ёж", "Ёж"},
                                           CapitalCase{"десять десять", "Десять десять"}, CapitalCase{"zero", "Zero"},
                                           CapitalCase{"Ноль ", "Ноль "}, CapitalCase{"1 рубль", "1 рубль"},
                                           CapitalCase{"", ""}));

}  // namespace
}  // namespace velmora

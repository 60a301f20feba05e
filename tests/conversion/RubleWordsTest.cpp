#include "conversion/RubleWords.h"
#include "platform/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace velmora {
namespace {

struct WordsCase {
    const char* wholeRubles;
    const char* words;  // WordsText followed by RubleWord, as in the phrase
};

void PrintTo(const WordsCase& c, std::ostream* os)
{
    *os << c.wholeRubles;
}

class GroupLoop : public ::testing::TestWithParam<WordsCase> {};

TEST_P(GroupLoop, WritesTheWordsAndTheAgreeingRubleWord)
{
    UMainState state;
    state.WordsText = "остаток прошлой конвертации ";
    const std::string padded = WriteRublesInWords(GetParam().wholeRubles, state);
    EXPECT_EQ(state.WordsText + state.RubleWord, GetParam().words);
    EXPECT_EQ(padded.size(), 12u);
    EXPECT_EQ(std::stoll(padded), std::stoll(GetParam().wholeRubles));
}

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

TEST(GroupToWords, AppendsOneGroupWithItsName)
{
    UMainState state;
    state.WordsText = "сто ";
    GroupToWords("0", "2", GroupCode::Thousands, "1", state);
    EXPECT_EQ(state.WordsText, "сто двадцать одна тысяча ");
    GroupToWords("2", "1", GroupCode::Units, "3", state);
    EXPECT_EQ(state.WordsText, "сто двадцать одна тысяча двести тринадцать ");
    EXPECT_EQ(state.RubleWord, "рублей");
}

TEST(GroupToWords, AppendsNothingForZeroesInAnyGroup)
{
    for (GroupCode code : {GroupCode::Billions, GroupCode::Millions, GroupCode::Thousands, GroupCode::Units}) {
        UMainState state;
        state.WordsText = "два миллиарда ";
        state.RubleWord = "рубль";
        GroupToWords("0", "0", code, "0", state);
        EXPECT_EQ(state.WordsText, "два миллиарда ");
        EXPECT_EQ(state.RubleWord, "рублей");
    }
}

TEST(GroupToWords, RefusesANonDigit)
{
    UMainState state;
    EXPECT_THROW(GroupToWords("0", "-", GroupCode::Units, "5", state), EConvertError);
    EXPECT_THROW(GroupToWords("a", "1", GroupCode::Millions, "5", state), EConvertError);
    EXPECT_THROW(GroupToWords("1", "1", GroupCode::Thousands, " ", state), EConvertError);
    EXPECT_EQ(state.WordsText, "");
}

// A negative amount reaches the loop as "-5": the minus sign lands in the
// units group, which fails after the groups before it were written.
TEST(GroupLoop, RefusesAMinusSignAndKeepsTheEarlierGroups)
{
    UMainState state;
    EXPECT_THROW(WriteRublesInWords("-5", state), EConvertError);
    EXPECT_EQ(state.WordsText, "");
    std::string padded;
    EXPECT_FALSE(TryWriteRublesInWords("-1000005", state, padded));
    EXPECT_EQ(state.WordsText, "");
    EXPECT_FALSE(TryWriteRublesInWords("003000-10005", state, padded));
    EXPECT_EQ(state.WordsText, "три миллиарда ");
}

// The words written from the number agree with the group loop on the digit
// text: the same words, capitalised, and the same ruble word.
void ExpectWordsAsTheGroupLoop(uint64_t rubles)
{
    UMainState state;
    WriteRublesInWords(std::to_string(rubles), state);
    char words[kLongestRublesInWords + kWordsWriteSlack];
    std::string_view rubleWord = "(unset)";
    const char* end = WriteRublesInWords(rubles, words, rubleWord);
    ASSERT_EQ(std::string(words, static_cast<size_t>(end - words)), state.WordsText) << rubles;
    ASSERT_EQ(rubleWord, state.RubleWord) << rubles;
}

TEST(WordsFromTheNumber, AgreeWithTheGroupLoopOnEveryGroupValueInEveryPosition)
{
    for (uint64_t group = 0; group < 1000; ++group) {
        for (uint64_t scale : {1ULL, 1000ULL, 1000'000ULL, 1000'000'000ULL}) {
            ExpectWordsAsTheGroupLoop(group * scale);
            ExpectWordsAsTheGroupLoop(group * scale + (scale > 1 ? 21 : 0));
        }
    }
}

TEST(WordsFromTheNumber, AgreeWithTheGroupLoopOnRandomNumbersAndTheLongestWords)
{
    std::mt19937_64 random(2612);
    for (int i = 0; i < 100'000; ++i)
        ExpectWordsAsTheGroupLoop(random() % 1'000'000'000'000ULL >> (random() % 40));
    ExpectWordsAsTheGroupLoop(888'888'888'888ULL);
    ExpectWordsAsTheGroupLoop(999'999'999'999ULL);
}

TEST(WordsFromTheNumber, TakeNoMoreRoomThanTheLongestWords)
{
    char words[kLongestRublesInWords + kWordsWriteSlack];
    std::string_view rubleWord;
    EXPECT_EQ(WriteRublesInWords(888'888'888'888ULL, words, rubleWord) - words,
              static_cast<std::ptrdiff_t>(kLongestRublesInWords));
}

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

INSTANTIATE_TEST_SUITE_P(Letters, Capitalise,
                         ::testing::Values(CapitalCase{"абв ", "Абв "}, CapitalCase{"пять ", "Пять "},
                                           CapitalCase{"рубль", "Рубль"}, CapitalCase{"сто ", "Сто "},
                                           CapitalCase{"яблоко", "Яблоко"}, CapitalCase{"ёж", "Ёж"},
                                           CapitalCase{"десять десять", "Десять десять"}, CapitalCase{"zero", "Zero"},
                                           CapitalCase{"Ноль ", "Ноль "}, CapitalCase{"1 рубль", "1 рубль"},
                                           CapitalCase{"", ""}));

}  // namespace
}  // namespace velmora

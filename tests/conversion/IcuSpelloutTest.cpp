// ICU's rule-based Russian spellout as an independent check of the words.
#include "conversion/RubleWords.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace velmora {
namespace {

class IcuSpellout : public ::testing::Test {
protected:
    void SetUp() override
    {
        UErrorCode status = U_ZERO_ERROR;
        m_format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("ru"), status);
        ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        // Masculine units; ICU itself takes the feminine "одна", "две" before "тысяча".
        m_format->setDefaultRuleSet("%spellout-cardinal-masculine", status);
        ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    }

    // ICU's words with the first letter upper-cased by ICU and the trailing
    // space of the group loop.
    std::string Spelled(int64_t number) const
    {
        icu::UnicodeString words;
        m_format->format(number, words);
        const UChar32 first = words.char32At(0);
        words.replace(0, U16_LENGTH(first), icu::UnicodeString(u_toupper(first)));
        std::string text;
        words.toUTF8String(text);
        return text + " ";
    }

    static std::string Looped(int64_t number)
    {
        char words[kLongestRublesInWords + kWordsWriteSlack];
        std::string_view rubleWord;
        const char* end = WriteRublesInWords(static_cast<uint64_t>(number), words, rubleWord);
        return std::string(words, static_cast<size_t>(end - words));
    }

    std::unique_ptr<icu::RuleBasedNumberFormat> m_format;
    std::mt19937_64 m_random{1812};
};

TEST_F(IcuSpellout, AgreesWithTheGroupLoopOnRandomNumbersBelowOneTrillion)
{
    std::uniform_int_distribution<int64_t> numbers(0, 999'999'999'999LL);
    for (int i = 0; i < 100'000; ++i) {
        // Shorter numbers and zero groups as often as long ones.
        int64_t number = numbers(m_random) >> (m_random() % 40);
        for (int64_t scale = 1; scale < 1000'000'000'000LL; scale *= 1000) {
            if (m_random() % 3 == 0)
                number -= number / scale % 1000 * scale;
        }
        ASSERT_EQ(Looped(number), Spelled(number)) << number;
    }
}

TEST_F(IcuSpellout, AgreesOnEveryGroupValueInEveryPosition)
{
    for (int64_t group = 0; group < 1000; ++group) {
        for (int64_t scale : {1LL, 1000LL, 1000'000LL, 1000'000'000LL})
            ASSERT_EQ(Looped(group * scale + (scale > 1 ? 7 : 0)), Spelled(group * scale + (scale > 1 ? 7 : 0)))
                << group * scale;
    }
}

}  // namespace
}  // namespace velmora

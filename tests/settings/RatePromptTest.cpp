/*
 * Runs RunRatePrompt against scripted dialogs and judges it by three things: the rate left in the
 * caller's float, the warnings shown and the default text of each prompt. A test queues its
 * answers before the call and reads the recorded prompts and messages after it. The two helpers
 * below turn those recordings into lists of strings that compare directly with the expected lists.
 */
#include "settings/RatePrompt.h"
#include "tests/settings/RateEntryTable.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace testing {

// Found by the argument's namespace.
void PrintTo(const RateEntry& e, std::ostream* os)
{
    *os << '"' << e.typed << '"';
}

}  // namespace testing
namespace {

using testing::ScriptedDialogs;
using Answer = ScriptedDialogs::Answer;

const char* const kNotPositive = testing::kRateNotPositive;
const char* const kInvalid = testing::kRateInvalid;

std::vector<std::string> DefaultsOffered(const ScriptedDialogs& dialogs)
{
    std::vector<std::string> defaults;
    for (const auto& prompt : dialogs.prompts)
        defaults.push_back(prompt.defaultText);
    return defaults;
}

// Checks caption and icon on the way, so callers compare texts alone. Both checks are non-fatal,
// and the list comes out complete even when one fails.
std::vector<std::string> Warnings(const ScriptedDialogs& dialogs)
{
    std::vector<std::string> texts;
    for (const auto& message : dialogs.messages) {
        EXPECT_EQ(message.caption, "Внимание!");
        EXPECT_EQ(message.icon, MessageIcon::Warning);
        texts.push_back(message.text);
    }
    return texts;
}

TEST(RatePrompt, CancelAtTheFirstPromptKeepsTheRate)
{
    ScriptedDialogs dialogs;
    dialogs.answers = {ScriptedDialogs::Cancel()};
    float rate = 0.1f;
    RunRatePrompt(rate, dialogs);
    EXPECT_EQ(rate, 0.1f);
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    // The float nearest to 0.1 is 0.10000000149011611..., and the prompt offers it with 15
    // significant digits and a decimal comma.
    EXPECT_EQ(dialogs.prompts[0], (ScriptedDialogs::Prompt{"Установка НДС", "Введите НДС", "0,100000001490116"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

using testing::RateEntry;

class RatePromptEntry : public ::testing::TestWithParam<RateEntry> {};

TEST_P(RatePromptEntry, AcceptsOnlyPositiveNumbers)
{
    const RateEntry& e = GetParam();
    ScriptedDialogs dialogs;
    // The "7" is queued for every row but used only after a refusal, so leftover answers are not
    // checked here. For "0" the prompts offer "18,5" and then "0", with one warning between them.
    dialogs.answers = {ScriptedDialogs::Ok(e.typed), ScriptedDialogs::Ok("7")};
    float rate = 18.5f;
    RunRatePrompt(rate, dialogs);
    EXPECT_EQ(rate, e.rate);
    EXPECT_EQ(Warnings(dialogs), e.warnings);
    EXPECT_EQ(DefaultsOffered(dialogs), e.defaults);
}

INSTANTIATE_TEST_SUITE_P(Table, RatePromptEntry, ::testing::ValuesIn(testing::RateEntries()));

// After refused entries Cancel leaves at once with the rate the loop started
// with, whatever the refused entries had stored meanwhile.
TEST(RatePrompt, CancelAfterRefusedEntriesPutsBackTheRateItStartedWith)
{
    struct Case {
        std::vector<Answer> answers;
        std::vector<std::string> warnings;
        std::vector<std::string> defaults;
    };
    // In the last case "-5" is a number and becomes the next default; "x" is not, so "-5" is
    // offered again.
    const std::vector<Case> cases = {
        {{ScriptedDialogs::Ok("0"), ScriptedDialogs::Cancel()}, {kNotPositive}, {"18,5", "0"}},
        {{ScriptedDialogs::Ok("0"), ScriptedDialogs::Ok("0"), ScriptedDialogs::Cancel()},
         {kNotPositive, kNotPositive},
         {"18,5", "0", "0"}},
        {{ScriptedDialogs::Ok("-5"), ScriptedDialogs::Ok("x"), ScriptedDialogs::Cancel()},
         {kNotPositive, kInvalid},
         {"18,5", "-5", "-5"}},
    };
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.answers = {c.answers.begin(), c.answers.end()};
        float rate = 18.5f;
        RunRatePrompt(rate, dialogs);
        EXPECT_EQ(rate, 18.5f);
        EXPECT_EQ(Warnings(dialogs), c.warnings);
        EXPECT_EQ(DefaultsOffered(dialogs), c.defaults);
        // An empty queue shows that the Cancel was reached and not left over.
        EXPECT_TRUE(dialogs.answers.empty());
    }
}

// A rate that was not positive when the prompt opened (only a hand-edited
// settings file holds one) is offered, and Cancel leaves it as it was.
TEST(RatePrompt, StoredRateNotAboveZeroIsKeptByCancel)
{
    // With -3 the refused "0" differs from the stored rate, so the comparison tells a restored
    // rate from a leftover entry; with 0 the two coincide.
    for (float stored : {0.0f, -3.0f}) {
        ScriptedDialogs dialogs;
        dialogs.answers = {ScriptedDialogs::Ok("0"), ScriptedDialogs::Cancel()};
        float rate = stored;
        RunRatePrompt(rate, dialogs);
        EXPECT_EQ(rate, stored);
        EXPECT_EQ(Warnings(dialogs), (std::vector<std::string>{kNotPositive}));
    }
}

}  // namespace
}  // namespace velmora

#include "settings/RatePrompt.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using testing::ScriptedDialogs;
using Answer = ScriptedDialogs::Answer;

const char* kInvalid = "Вы ввели данные, содержащие недопустимые символы.";
const char* kNotPositive = "Процентная ставка НДС должна быть больше нуля.";

std::vector<std::string> DefaultsOffered(const ScriptedDialogs& dialogs)
{
    std::vector<std::string> defaults;
    for (const auto& prompt : dialogs.prompts)
        defaults.push_back(prompt.defaultText);
    return defaults;
}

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
    EXPECT_EQ(dialogs.prompts[0], (ScriptedDialogs::Prompt{"Установка НДС", "Введите НДС", "0,100000001490116"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

struct Entry {
    const char* typed;
    float rate;                         // the rate when the prompt is left (after "7" if refused)
    std::vector<std::string> warnings;  // shown before the prompt is left
    std::vector<std::string> defaults;  // offered by each prompt, starting from 18,5
};

void PrintTo(const Entry& e, std::ostream* os)
{
    *os << '"' << e.typed << '"';
}

class RatePromptEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(RatePromptEntry, AcceptsOnlyPositiveNumbers)
{
    const Entry& e = GetParam();
    ScriptedDialogs dialogs;
    dialogs.answers = {ScriptedDialogs::Ok(e.typed), ScriptedDialogs::Ok("7")};
    float rate = 18.5f;
    RunRatePrompt(rate, dialogs);
    EXPECT_EQ(rate, e.rate);
    EXPECT_EQ(Warnings(dialogs), e.warnings);
    EXPECT_EQ(DefaultsOffered(dialogs), e.defaults);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RatePromptEntry,
    ::testing::Values(
        Entry{"20", 20.0f, {}, {"18,5"}}, Entry{" 18,5 ", 18.5f, {}, {"18,5"}}, Entry{"1e1", 10.0f, {}, {"18,5"}},
        Entry{"0,0001", 0.0001f, {}, {"18,5"}}, Entry{"1000", 1000.0f, {}, {"18,5"}},
        Entry{"", 7.0f, {kInvalid}, {"18,5", "18,5"}}, Entry{"18.5", 7.0f, {kInvalid}, {"18,5", "18,5"}},
        Entry{"1 000", 7.0f, {kInvalid}, {"18,5", "18,5"}}, Entry{"abc", 7.0f, {kInvalid}, {"18,5", "18,5"}},
        Entry{"0", 7.0f, {kNotPositive}, {"18,5", "0"}}, Entry{"-5", 7.0f, {kNotPositive}, {"18,5", "-5"}},
        Entry{"1e39",
              7.0f,
              {"Слишком большая процентная ставка НДС: допускается не более 3,4E38."},
              {"18,5", "18,5"}}));

// After refused entries Cancel leaves at once with the rate the loop started
// with, whatever the refused entries had stored meanwhile.
TEST(RatePrompt, CancelAfterRefusedEntriesPutsBackTheRateItStartedWith)
{
    struct Case {
        std::vector<Answer> answers;
        std::vector<std::string> warnings;
        std::vector<std::string> defaults;
    };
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
        EXPECT_TRUE(dialogs.answers.empty());
    }
}

// A rate that was not positive when the prompt opened (only a hand-edited
// settings file holds one) is offered, and Cancel leaves it as it was.
TEST(RatePrompt, StoredRateNotAboveZeroIsKeptByCancel)
{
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

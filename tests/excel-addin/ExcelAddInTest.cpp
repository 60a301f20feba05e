// The .xll in a host that plays Excel's part: its registrations, the
// function on numbers, texts, missing and empty arguments, errors and
// ranges, the memory protocol, and calls from several threads at once.
#include "XllHost.h"
#include "excel-addin/XllStrings.h"
#include "texts/AddInDescriptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace velmora::xll::test {
namespace {

// Both constants are compared whole, down to spaces and punctuation. Kopecks are written with two
// digits, so 1234.5 must come out as "1 234,50" and "50 коп.".
const std::string kPhrase1234 = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
// One phrase serves both VAT directions at 20 percent. Added to 1234.50 the tax is 246.90 and the
// total 1481.40; taken out of 1481.40 it is 1481.40 * 20 / 120 = 246.90 again.
const std::string kPhrase1481 =
    "1 234,50 руб., НДС- 246,90 руб., итого 1 481,40 руб. (Одна тысяча четыреста восемьдесят один рубль, 40 коп.)";

class ExcelAddIn : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on a loaded
    // and opened add-in.
    void SetUp() override
    {
        ASSERT_TRUE(m_host.Loaded()) << VELMORA_XLL_PATH;
        ASSERT_EQ(m_host.Open(), 1);
    }

    // GoogleTest builds a new fixture for each test, so every test loads the module into a new
    // host whose registrations, deleted names and counters start empty.
    XllHost m_host{VELMORA_XLL_PATH};
};

HostValue Number(double value)
{
    return HostValue::Number(value);
}
HostValue Text(std::u16string_view text)
{
    return HostValue::Text(text);
}
// Passed by value, so each call works on its own copy and the threads below only read this one.
const HostValue kMissing = HostValue::Missing();

// The registrations were recorded by the Open call in SetUp. The test reads them first and closes
// the add-in last, because the deleted names are compared after Close.
TEST_F(ExcelAddIn, RegistersBothNamesWithRussianHelpAndDeletesThemAtClose)
{
    const auto& registrations = m_host.Registrations();
    ASSERT_EQ(registrations.size(), 2u);
    const office::FunctionTexts& russian = office::FunctionTextsFor("ru");
    const char* names[] = {"AMOUNTINWORDS", "СУММАПРОПИСЬЮ"};
    const char* procedures[] = {"AmountInWordsXl", "AmountInWordsRuXl"};
    // Registration i must pair procedures[i] with names[i]; the order of the two registrations is
    // part of what is checked.
    for (size_t i = 0; i < 2; ++i) {
        const std::vector<std::string>& a = registrations[i].arguments;
        ASSERT_EQ(a.size(), 13u) << names[i];
        EXPECT_EQ(a[0], Utf16ToUtf8(m_host.ModulePath())) << "the module, as xlGetName gave it";
        EXPECT_EQ(a[1], procedures[i]);
        EXPECT_EQ(a[2], "QQQQ$") << "values in and out, thread-safe";
        EXPECT_EQ(a[3], names[i]);
        EXPECT_EQ(a[4], "сумма,режим,ставка");
        // The host records a number as "#" and its whole part, so the number 1 reads "#1" while a
        // text "1" would read "1" and fail.
        EXPECT_EQ(a[5], "#1") << "a worksheet function";
        EXPECT_EQ(a[6], "Текстовые");
        // An argument left out and an empty text both read as "" in the record, so these two
        // checks accept either.
        EXPECT_EQ(a[7], "");
        EXPECT_EQ(a[8], "");
        EXPECT_EQ(a[9], russian.description);
        EXPECT_EQ(a[10], russian.arguments[0].description);
        EXPECT_EQ(a[11], russian.arguments[1].description);
        // The wizard cuts two characters off the last argument's help.
        EXPECT_EQ(a[12], std::string(russian.arguments[2].description) + "  ");
        // The limit counts UTF-16 units, hence the conversion: a Cyrillic letter is one unit but
        // two bytes in UTF-8. The two spaces added to the last help text count too.
        for (const std::string& text : a)
            EXPECT_LE(Utf8ToUtf16(text).size(), 255u) << text;
    }
    // Checked before Close, so it covers the strings handed out while the add-in opened and
    // registered.
    EXPECT_EQ(m_host.OutstandingStrings(), 0) << "xlGetName's string was not given back with xlFree";
    EXPECT_EQ(m_host.UnknownCalls(), 0);
    EXPECT_EQ(m_host.Close(), 1);
    // The host appends names in the order of the calls, so this demands exactly these two
    // deletions, in the order of registration.
    EXPECT_EQ(m_host.DeletedNames(), (std::vector<std::string>{names[0], names[1]}))
        << "the hidden names of the registrations stay for the function wizard";
}

TEST_F(ExcelAddIn, GivesTheCalcFunctionsPhrases)
{
    // With the rate left out 18 percent is expected: 1234.50 * 18 / 118 gives 188.31. In
    // "independent_rounding" the tax on 4.25 is 0.765, written 0,77, yet the total is 5,01 and not
    // 4.25 + 0.77 = 5.02, so the total must not be computed from the rounded parts.
    const struct {
        const char* name;
        HostValue amount, mode, rate;
        std::string phrase;
    } cases[] = {
        {"number", Number(1234.5), kMissing, kMissing, kPhrase1234},
        {"vat_added_at_20", Number(1234.5), Number(2), Number(20), kPhrase1481},
        {"vat_included_at_20", Number(1481.4), Number(1), Number(20), kPhrase1481},
        {"text_as_typed", Text(u"1234,5"), Number(0), kMissing, kPhrase1234},
        {"default_rate", Number(1234.5), Number(1), kMissing,
         "1 046,19 руб., НДС- 188,31 руб., итого 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)"},
        {"tie_rule", Text(u"1,23"), Number(1), Number(20),
         "1,01 руб., НДС- 0,21 руб., итого 1,23 руб. (Один рубль, 23 коп.)"},
        {"independent_rounding", Number(4.25), Number(2), kMissing,
         "4,25 руб., НДС- 0,77 руб., итого 5,01 руб. (Пять рублей, 01 коп.)"},
        // Below half a kopeck only in extended precision, whatever Excel set the x87 unit to.
        {"below_half_a_kopeck", Number(std::nextafter(0.005, 0.0)), kMissing, kMissing,
         "0,00 руб. (Ноль рублей, 00 коп.)"},
        {"empty_cell_is_zero", HostValue::Empty(), kMissing, kMissing, "0,00 руб. (Ноль рублей, 00 коп.)"},
        {"one_cell_range", HostValue::Range({Number(1234.5)}, 1, 1), kMissing, kMissing, kPhrase1234},
        {"rate_ignored_in_words", Number(1234.5), Number(0), Number(-18), kPhrase1234},
    };
    for (const auto& c : cases) {
        // Both registered procedures must give the same phrase for the same arguments.
        for (const char* procedure : {"AmountInWordsXl", "AmountInWordsRuXl"}) {
            // Starts as false because Call returns without writing it when the export is not
            // found; the check below then fails as well.
            bool controlWordKept = false;
            const FunctionResult result = m_host.Call(procedure, c.amount, c.mode, c.rate, &controlWordKept);
            // The text is an optional that stays empty for an error value, so a refused argument
            // fails here instead of comparing as an empty phrase.
            EXPECT_EQ(result.text, c.phrase) << c.name << " " << procedure;
            EXPECT_TRUE(result.dllFree) << c.name << ": the text's memory is the add-in's";
            EXPECT_TRUE(controlWordKept) << c.name << ": the caller's x87 setting was not restored";
        }
    }
}

// Each case changes one thing that makes the call unacceptable, and all must end in the same
// #VALUE! error. An error passed in is not handed through: #DIV/0!, #N/A and #NUM! become #VALUE!
// too.
TEST_F(ExcelAddIn, GivesValueErrorForWhatTheWindowRefuses)
{
    // The largest single-precision number is about 3.4028e38, so 3.5e38 is just beyond it. Mode 0
    // ignores a rate of -18 in the test above, yet a rate of 1e39 is refused even there.
    const struct {
        const char* name;
        HostValue amount, mode, rate;
    } cases[] = {
        {"letters", Text(u"abc"), kMissing, kMissing},
        {"full_stop", Text(u"1234.5"), kMissing, kMissing},
        {"a_trillion", Number(1e12), kMissing, kMissing},
        {"negative", Number(-5), kMissing, kMissing},
        {"amount_left_out", kMissing, kMissing, kMissing},
        {"mode_3", Number(100), Number(3), kMissing},
        {"mode_as_text", Number(100), Text(u"1"), kMissing},
        {"zero_rate_with_vat", Number(100), Number(2), Number(0)},
        {"empty_rate_with_vat", Number(100), Number(2), HostValue::Empty()},
        {"rate_beyond_single_precision", Number(100), Number(2), Number(3.5e38)},
        {"rate_beyond_single_precision_in_words", Number(100), Number(0), Number(1e39)},
        {"rate_as_text", Number(100), Number(2), Text(u"20")},
        {"two_cells", HostValue::Range({Number(1), Number(2)}, 1, 2), kMissing, kMissing},
        {"two_cell_mode", Number(100), HostValue::Range({Number(0), Number(0)}, 2, 1), kMissing},
        {"error_value", HostValue::Error(xlerrDiv0), kMissing, kMissing},
        {"error_in_a_cell", HostValue::Range({HostValue::Error(xlerrNA)}, 1, 1), kMissing, kMissing},
        {"error_as_rate", Number(100), Number(2), HostValue::Error(xlerrNum)},
        {"boolean", HostValue::Boolean(true), kMissing, kMissing},
    };
    for (const auto& c : cases) {
        const FunctionResult result = m_host.Call("AmountInWordsRuXl", c.amount, c.mode, c.rate);
        EXPECT_EQ(result.error, xlerrValue) << c.name;
        // Compares the whole type word, flags included, so an error carrying xlbitDLLFree would
        // fail although its type bits are right.
        EXPECT_EQ(result.type, xltypeErr) << c.name << ": an error value has nothing to free";
    }
}

TEST_F(ExcelAddIn, NamesItselfToTheAddInManager)
{
    const FunctionResult name = m_host.AddInManagerInfo(Number(1));
    EXPECT_EQ(name.text, "Velmora: сумма прописью");
    // Only action 1 asks for the name; another action number must give an error value and not the
    // name again.
    EXPECT_EQ(m_host.AddInManagerInfo(Number(2)).error, xlerrValue);
}

// Runs 8 * 400 = 3200 calls that overlap in time and compares each text with one known beforehand.
TEST_F(ExcelAddIn, EightThreadsAtOnceEachGetTheirOwnPhrases)
{
    constexpr int kThreads = 8;
    constexpr int kCallsEach = 400;
    // Each thread its own amounts, so that a result one thread sees in another's buffer shows.
    std::vector<std::string> ownPhrase;
    // Filled one call at a time before any thread starts; the threads then only read the vector.
    // value() throws when a call gave no text, which ends the test here.
    for (int t = 0; t < kThreads; ++t)
        ownPhrase.push_back(m_host.Call("AmountInWordsXl", Number(1234.5 + t), kMissing, kMissing).text.value());
    // A starting gate: each thread adds itself and waits until all eight are there, so that the
    // first calls overlap instead of following the cost of starting threads.
    std::atomic<int> ready{0};
    // The threads only count mismatches; the verdict is given once, after they are joined.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The number t is captured by value because the loop goes on changing it. The rest is
        // captured by reference and outlives the threads, which are joined in this function.
        threads.emplace_back([&, t] {
            ++ready;
            while (ready < kThreads)
                std::this_thread::yield();
            for (int i = 0; i < kCallsEach; ++i) {
                // Threads with neighbouring numbers do opposite kinds of work at the same i: at i
                // = 0 thread 0 asks for VAT and thread 1 does not. Phrases of different lengths
                // are thus produced side by side.
                const bool vat = (i + t) % 2 == 0;
                const FunctionResult result =
                    vat ? m_host.Call("AmountInWordsXl", Number(1481.4), Number(1), Number(20))
                        : m_host.Call("AmountInWordsRuXl", Number(1234.5 + t), kMissing, kMissing);
                if (result.text != (vat ? kPhrase1481 : ownPhrase[t]))
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    // One more call after the threads have ended shows that the add-in still answers properly.
    EXPECT_EQ(m_host.Call("AmountInWordsXl", Number(1235.5), kMissing, kMissing).text,
              "1 235,50 руб. (Одна тысяча двести тридцать пять рублей, 50 коп.)");
}

}  // namespace
}  // namespace velmora::xll::test

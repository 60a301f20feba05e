// The main window's handlers without a toolkit, over a window in memory.
#include "delivery/UnavailableOfficeDeliveries.h"
#include "shell/MainWindowLogic.h"
#include "tests/support/FakeMainWindowView.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedResultDialog.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/Windows1251.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <type_traits>

namespace velmora {
namespace {

using testing::FakeMainWindowView;
using testing::ScriptedDialogs;
using Message = ScriptedDialogs::Message;
using Mode = ConversionMode;

// Drives MainWindowLogic through its public handlers and checks the effects on the fakes it was
// given. The fixture wires one logic object to a view, a state, scripted dialogs, a recording
// clipboard and a scripted result dialog, whose code decides where a converted phrase goes. Tests
// set the view's fields or the scripted answers first, call a handler, then read the same objects
// back. The tables of cases cover the conversion modes, the office codes and the typed keys.
constexpr const char* kPhrase1234 = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
// VAT added on top at 18 %: 1234.50 * 0.18 = 222.21, and the sum of 1456.71 is what the words
// spell out.
constexpr const char* kPhraseWithoutVat =
    "1 234,50 руб., НДС- 222,21 руб., итого 1 456,71 руб. (Одна тысяча четыреста пятьдесят шесть рублей, 71 коп.)";
// VAT taken out of the amount at 18 %: 1234.50 / 1.18 is 1046.19 after rounding, and the remaining
// 188.31 is the tax, so the total stays as typed.
constexpr const char* kPhraseWithVat =
    "1 046,19 руб., НДС- 188,31 руб., итого 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

const Message kInvalidInput{"Вы ввели данные, содержащие недопустимые символы.", "Внимание!", MessageIcon::Warning};

class MainWindowLogicTest : public ::testing::Test {
protected:
    MainWindowLogicTest()
    {
        // The dialog reads Edit1 through this while it is being shown, which lets a test see the
        // text that is there only until the dialog closes.
        resultDialog.readEdit1 = [this] { return view.edit1; };
    }

    FakeMainWindowView view;
    UMainState state;
    ScriptedDialogs dialogs;
    testing::RecordingClipboard clipboard;
    testing::ScriptedResultDialog resultDialog;
    // Neither office program can be attached.
    UnavailableOfficeDeliveries noOffice{dialogs};
    // Declared last because it is built from the members above. With no window services given,
    // beeps are counted in the view.
    MainWindowLogic logic{view, state, dialogs, clipboard, resultDialog, noOffice, nullptr};
};

// One conversion: the text of both fields, the phrase expected from them and what Edit1 holds at
// the end.
struct ButtonCase {
    const char* name;
    Mode mode;
    const char* edit1;
    const char* edit2;
    const char* phrase;
    const char* edit1After;
    // Found by gtest through the argument's type, so a failure prints the case's name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }
};

class ConversionButton : public MainWindowLogicTest, public ::testing::WithParamInterface<ButtonCase> {};

// The mode picks the field it reads; the phrase stands
// in Edit1 while the dialog is open, the whole rubles afterwards.
TEST_P(ConversionButton, ConvertsItsFieldShowsThePhraseAndLeavesTheWholeRubles)
{
    view.edit1 = GetParam().edit1;
    view.edit2 = GetParam().edit2;

    EXPECT_TRUE(logic.ConvertInMode(GetParam().mode));

    // The field that the mode must not read holds "99", so reading the wrong one would give
    // another phrase.
    EXPECT_EQ(resultDialog.shown, std::vector<std::string>{GetParam().phrase});
    EXPECT_EQ(resultDialog.edit1WhileOpen, GetParam().phrase);
    EXPECT_EQ(view.edit1, GetParam().edit1After);
    EXPECT_EQ(state.LastResultText, GetParam().phrase);
    // Once the dialog has closed with its default code, the working texts are cleared and only
    // LastResultText still has the phrase.
    EXPECT_EQ(state.ResultText, "");
    EXPECT_EQ(state.WordsText, "");
    EXPECT_TRUE(dialogs.messages.empty());
}

// Edit1 ends with the whole rubles of the total. That is 1234 where the typed price already
// includes VAT, but 1456 where VAT comes on top (1456.71).
INSTANTIATE_TEST_SUITE_P(
    Buttons, ConversionButton,
    ::testing::Values(ButtonCase{"AmountInWords", Mode::AmountInWords, "1234,5", "99", kPhrase1234, "1234"},
                      ButtonCase{"PriceWithVat", Mode::PriceWithVat, "99", "1234,5", kPhraseWithVat, "1234"},
                      ButtonCase{"PriceWithoutVat", Mode::PriceWithoutVat, "99", "1234,5", kPhraseWithoutVat,
                                 "1456"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowLogicTest, AnInvalidAmountBringsTheWarningAndNoDialog)
{
    // Two commas make this no number, although each character alone would pass the key filter.
    view.edit2 = "12,3,4";

    EXPECT_FALSE(logic.ConvertInMode(Mode::PriceWithoutVat));

    EXPECT_EQ(dialogs.messages, std::vector<Message>{kInvalidInput});
    EXPECT_EQ(resultDialog.shows, 0);
    EXPECT_EQ(state.LastResultText, "");
}

TEST(MainWindowLogicConstruction, NeedsTheResultDialogAndTheDeliveries)
{
    // The inner parentheses keep the commas between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((std::is_constructible_v<MainWindowLogic, MainWindowView&, UMainState&, UserDialogs&, Clipboard&>));
    EXPECT_FALSE((std::is_constructible_v<MainWindowLogic, MainWindowView&, UMainState&, UserDialogs&, Clipboard&,
                                          OfficeDeliveries&, WindowServices*>));
    EXPECT_TRUE((std::is_constructible_v<MainWindowLogic, MainWindowView&, UMainState&, UserDialogs&, Clipboard&,
                                         ResultDialog&, OfficeDeliveries&, WindowServices*>));
}

TEST_F(MainWindowLogicTest, ClipboardCodePutsExactlyThePhrase)
{
    resultDialog.code = kResultToClipboard;
    view.edit1 = "1234,5";
    logic.ConvertInMode(Mode::AmountInWords);
    // Comparing the whole history also shows that the phrase was put there once and nothing else
    // was.
    EXPECT_EQ(clipboard.history, std::vector<std::string>{kPhrase1234});
    EXPECT_EQ(view.edit1, "1234");
}

// A result code that asks for an office program, with the error expected when no document of that
// program is open.
struct OfficeCase {
    int code;
    const char* message;
    friend void PrintTo(const OfficeCase& c, std::ostream* out) { *out << "code " << c.code; }
};

class WithoutOffice : public MainWindowLogicTest, public ::testing::WithParamInterface<OfficeCase> {};

TEST_P(WithoutOffice, OfficeCodesShowTheMissingDocumentErrorAndTheWholeRubles)
{
    resultDialog.code = GetParam().code;
    view.edit1 = "1234,5";
    logic.ConvertInMode(Mode::AmountInWords);
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{GetParam().message, "Ошибка", MessageIcon::Error}}));
    EXPECT_EQ(view.edit1, "1234");
    // Unlike after a plain conversion, ResultText still holds the phrase when the delivery could
    // not be made.
    EXPECT_EQ(state.ResultText, kPhrase1234);
    EXPECT_TRUE(clipboard.history.empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, WithoutOffice,
                         ::testing::Values(OfficeCase{kResultToWord, "Нет загруженного документа MS Word."},
                                           OfficeCase{kResultToExcel, "Нет загруженного документа MS Excel."}));

// Typed text, which may be several characters at once, the part of it that is accepted and whether
// a beep is heard.
struct KeyCase {
    const char* typed;
    const char* taken;
    bool beeps;
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }
};

class KeyFilter : public MainWindowLogicTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilter, TakesDigitsCommasAndBackspaceTurnsFullStopsIntoCommasAndBeepsOnceAtTheRest)
{
    EXPECT_EQ(logic.FilterTypedText(GetParam().typed), GetParam().taken);
    // The count is one per call and not per refused character.
    EXPECT_EQ(view.beeps, GetParam().beeps ? 1 : 0);
}

// A mixed text keeps its good part: "1ж." gives "1," with a beep for the letter. Letters and the
// no-break space take two bytes in UTF-8 and must still beep once, while empty input is neither
// taken nor refused.
INSTANTIATE_TEST_SUITE_P(Typing, KeyFilter,
                         ::testing::Values(KeyCase{"7", "7", false}, KeyCase{".", ",", false},
                                           KeyCase{",", ",", false}, KeyCase{"\b", "\b", false},
                                           KeyCase{"0123456789", "0123456789", false}, KeyCase{"a", "", true},
                                           KeyCase{" ", "", true}, KeyCase{"-", "", true}, KeyCase{"ж", "", true},
                                           KeyCase{"1ж.", "1,", true}, KeyCase{"\t", "", true},
                                           KeyCase{"\u00A0", "", true}, KeyCase{"", "", false}));

// Every character of the ANSI code page typed into an amount field: the
// field takes only digits, the comma, Backspace and a full stop as a comma;
// any other character, whichever of its bytes, is refused with one beep.
TEST_F(MainWindowLogicTest, TheKeyFilterTakesNoOtherCharacterOfTheCodePage)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string typed = testing::Windows1251ToUtf8(static_cast<uint8_t>(byte));
        const bool digit = byte >= '0' && byte <= '9';
        // Digits, the comma and Backspace come back unchanged, the full stop becomes a comma, and
        // an empty string stands for refusal, which is why the beep check below can rely on it.
        const std::string taken = digit || byte == ',' || byte == '\b' ? typed : byte == '.' ? "," : "";
        // The view lives through all 256 rounds, so a round is judged by the increase in beeps.
        const int beepsBefore = view.beeps;
        EXPECT_EQ(logic.FilterTypedText(typed), taken) << "byte " << byte;
        EXPECT_EQ(view.beeps - beepsBefore, taken.empty() ? 1 : 0) << "byte " << byte;
    }
}

TEST_F(MainWindowLogicTest, TheKeyFilterBeepsThroughTheWindowServicesWhenThereAreAny)
{
    RecordingWindowServices services;
    // A second logic object over the same view, so that the view's count of 0 shows the beep was
    // not sounded twice.
    MainWindowLogic withServices{view, state, dialogs, clipboard, resultDialog, noOffice, &services};
    withServices.FilterTypedText("x");
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(view.beeps, 0);
}

TEST_F(MainWindowLogicTest, StayOnTopFollowsTheDownStateOfToolButton1)
{
    // Set beforehand so that the image found after the call has to come from the call.
    view.toolButton1Image = -1;
    logic.StayOnTop(true);
    EXPECT_TRUE(view.stayOnTop);
    EXPECT_EQ(view.toolButton1Image, kOnTopOnImage);

    logic.StayOnTop(false);
    EXPECT_FALSE(view.stayOnTop);
    EXPECT_EQ(view.toolButton1Image, kOnTopOffImage);
}

TEST_F(MainWindowLogicTest, PageSwitchCarriesTheTextAcrossUnconditionallyAndFocusesTheField)
{
    // Page 0 takes over the text of Edit2 and page 1 that of Edit1, so the text follows the user
    // from the field just left.
    view.edit2 = "500";
    logic.PageShown(0);
    EXPECT_EQ(view.edit1, "500");
    EXPECT_EQ(view.focused, AmountField::Edit1);

    // An empty field is carried over too: the "500" still in Edit2 is overwritten with nothing.
    view.edit1 = "";
    logic.PageShown(1);
    EXPECT_EQ(view.edit2, "");
    EXPECT_EQ(view.focused, AmountField::Edit2);

    // Text set from code is not cut to the typing limit.
    view.edit1 = kPhrase1234;
    logic.PageShown(1);
    EXPECT_EQ(view.edit2, kPhrase1234);
}

TEST_F(MainWindowLogicTest, TheRatePromptChangesTheRateTheNextConversionUses)
{
    // The first answer is out of range and brings a second prompt, which offers the refused "0" as
    // its default; "20" is then accepted.
    dialogs.answers = {ScriptedDialogs::Ok("0"), ScriptedDialogs::Ok("20")};
    logic.EditVatRate();
    EXPECT_FLOAT_EQ(state.NDSRate, 20.0f);
    EXPECT_EQ(dialogs.prompts.size(), 2u);
    EXPECT_EQ(dialogs.prompts[1].defaultText, "0");

    // At the new rate 100 gives 20 of VAT and 120 in total, so the conversion took the rate from
    // the state and not a fixed one.
    view.edit2 = "100";
    logic.ConvertInMode(Mode::PriceWithoutVat);
    EXPECT_EQ(
        resultDialog.shown,
        std::vector<std::string>{"100,00 руб., НДС- 20,00 руб., итого 120,00 руб. (Сто двадцать рублей, 00 коп.)"});
}

std::string FileContent(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing file gets its own text, so that it cannot be mistaken for an empty one.
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(MainWindowLogicTest, SettingsAreReadAtCreationAndWrittenAtCloseOnly)
{
    testing::TempDirectory directory;
    // The stream is a temporary and closes at the end of this statement, so the text is on file
    // before the rate is read.
    std::ofstream(directory.Path() / "Saved.dat") << "12.5";
    logic.ReadSavedRate();
    EXPECT_FLOAT_EQ(state.NDSRate, 12.5f);

    // A change in memory must not reach the file by itself: it still reads "12.5" until
    // SaveOnClose writes "7", without decimals.
    state.NDSRate = 7.0f;
    EXPECT_EQ(FileContent(directory.Path() / "Saved.dat"), "12.5");
    logic.SaveOnClose();
    EXPECT_EQ(FileContent(directory.Path() / "Saved.dat"), "7");
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace velmora

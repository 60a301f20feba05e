// The extension in a real headless office whose scratch profile got it by
// unopkg: the spreadsheet function, its description, the word processor's
// command and its shortcut.
#include "ExtensionOffice.h"

#include <com/sun/star/awt/Key.hpp>
#include <com/sun/star/awt/KeyEvent.hpp>
#include <com/sun/star/awt/KeyModifier.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XHierarchicalNameAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDispatchHelper.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/FunctionArgument.hpp>
#include <com/sun/star/sheet/XAddIn.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/ui/XAcceleratorConfiguration.hpp>
#include <com/sun/star/ui/XModuleUIConfigurationManagerSupplier.hpp>
#include <com/sun/star/ui/XUIConfigurationManager.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <variant>

namespace velmora::testing {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

const std::string kPhrase1234 = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
// Shared by two cases that meet in one result: 20 % of 1 234,50 is 246,90, which added makes 1
// 481,40, and taking the VAT out of 1 481,40 leads back to 1 234,50.
const std::string kPhraseWithVat =
    "1 234,50 руб., НДС- 246,90 руб., итого 1 481,40 руб. (Одна тысяча четыреста восемьдесят один рубль, 40 коп.)";

// The spreadsheet's error code of #VALUE!.
constexpr sal_Int32 kValueError = 519;

// Connects on first use and keeps the connection for all tests in the process. If the lambda
// throws, the static stays uninitialised and the next call tries again.
Reference<css::uno::XComponentContext> Office()
{
    static const Reference<css::uno::XComponentContext> office = [] {
        const char* pipe = std::getenv("VELMORA_TEST_OFFICE_PIPE");
        if (pipe == nullptr || *pipe == '\0')
            throw std::runtime_error("VELMORA_TEST_OFFICE_PIPE is not set: run the test through CTest");
        return ConnectToOffice(pipe);
    }();
    return office;
}

// Makes a service inside the connected office, not in the test process. An unknown service may
// come back as a null reference, which would otherwise fail later and less clearly.
Reference<css::uno::XInterface> Create(const char* service)
{
    Reference<css::uno::XInterface> instance = Office()->getServiceManager()->createInstanceWithContext(
        rtl::OUString::createFromAscii(service), Office());
    if (!instance.is())
        throw std::runtime_error(std::string("the office has no ") + service);
    return instance;
}

// ---- The spreadsheet function ----

struct FormulaCase {
    // Also the suffix of the test's name, so it has to be unique among the cases and made of
    // letters, digits and underscores.
    const char* name;
    std::variant<double, const char*> a1;  // a number, or a text cell
    // Arguments are separated by semicolons, since the comma is not a separator in what setFormula
    // takes.
    const char* formula;                   // in B1
    std::optional<std::string> shown;      // nothing: an error value
};

// Makes GoogleTest name the case in its output instead of dumping the bytes of the struct.
void PrintTo(const FormulaCase& c, std::ostream* out)
{
    *out << c.name;
}

class AmountInWordsInCalc : public ::testing::TestWithParam<FormulaCase> {};

// Fills A1, puts the formula into B1 and reads B1 back, so the value passes through the
// spreadsheet's own argument conversion before it reaches the function. Each case has its own
// document, closed when the test ends, so no cell carries over.
TEST_P(AmountInWordsInCalc, ShowsThePhraseOrAnErrorValue)
{
    const FormulaCase& c = GetParam();
    OfficeDocument spreadsheet(Office(), "private:factory/scalc");
    const auto sheet = spreadsheet.FirstSheet();
    const auto a1 = sheet->getCellByPosition(0, 0);
    // The variant decides the kind of cell. setString keeps "1234,5" as text, which is the point
    // of the text_cell case; setValue would store a number.
    if (const double* number = std::get_if<double>(&c.a1))
        a1->setValue(*number);
    else
        Reference<css::text::XText>(a1, UNO_QUERY_THROW)->setString(FromUtf8(std::get<const char*>(c.a1)));
    const auto b1 = sheet->getCellByPosition(1, 0);
    b1->setFormula(rtl::OUString::createFromAscii(c.formula));

    // For a phrase the error code is checked as well as the text. For an error only the code is
    // compared, and the cell's text is added to the message to show what came out instead.
    if (c.shown) {
        EXPECT_EQ(b1->getError(), 0);
        EXPECT_EQ(ToUtf8(Reference<css::text::XText>(b1, UNO_QUERY_THROW)->getString()), *c.shown);
    } else {
        EXPECT_EQ(b1->getError(), kValueError)
            << ToUtf8(Reference<css::text::XText>(b1, UNO_QUERY_THROW)->getString());
    }
}

// The second argument is the mode: 0 ignores the rate, 1 takes the VAT as included and 2 adds it.
// With the rate left out 18 % applies, so 100,00 gives 118,00. An amount of 1e12 is already
// refused, as are negative amounts, a zero or negative rate with VAT, and a range in place of a
// single cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmountInWordsInCalc,
    ::testing::Values(FormulaCase{"number", 1234.5, "=AMOUNTINWORDS(A1)", kPhrase1234},
                      FormulaCase{"text_cell", "1234,5", "=AMOUNTINWORDS(A1)", kPhrase1234},
                      FormulaCase{"mode_0_ignores_the_rate", 1234.5, "=AMOUNTINWORDS(A1;0;-5)", kPhrase1234},
                      FormulaCase{"vat_added", 1234.5, "=AMOUNTINWORDS(A1;2;20)", kPhraseWithVat},
                      FormulaCase{"vat_included", 1481.4, "=AMOUNTINWORDS(A1;1;20)", kPhraseWithVat},
                      FormulaCase{
                          "default_rate", 100.0, "=AMOUNTINWORDS(A1;2)",
                          "100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)"},
                      FormulaCase{"not_a_number", "abc", "=AMOUNTINWORDS(A1)", std::nullopt},
                      // The spreadsheet hands an empty cell over as 0.
                      FormulaCase{"empty_cell", "", "=AMOUNTINWORDS(C1)", "0,00 руб. (Ноль рублей, 00 коп.)"},
                      FormulaCase{"no_amount", "", "=AMOUNTINWORDS()", std::nullopt},
                      FormulaCase{"a_trillion", 1e12, "=AMOUNTINWORDS(A1)", std::nullopt},
                      FormulaCase{"negative", -5.0, "=AMOUNTINWORDS(A1)", std::nullopt},
                      FormulaCase{"zero_rate", 100.0, "=AMOUNTINWORDS(A1;2;0)", std::nullopt},
                      FormulaCase{"negative_rate", 100.0, "=AMOUNTINWORDS(A1;1;-20)", std::nullopt},
                      FormulaCase{"rate_beyond_the_limit", 1234.5, "=AMOUNTINWORDS(A1;1;1E308)", std::nullopt},
                      FormulaCase{"unknown_mode", 100.0, "=AMOUNTINWORDS(A1;3)", std::nullopt},
                      FormulaCase{"range", 100.0, "=AMOUNTINWORDS(A1:A2)", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks through the descriptions of all the functions the office knows and checks the one entry
// with this name, which shows that the add-in's description reached the office.
TEST(AmountInWordsDescription, IsListedWithItsThreeArguments)
{
    Reference<css::container::XIndexAccess> functions(Create("com.sun.star.sheet.FunctionDescriptions"),
                                                      UNO_QUERY_THROW);
    // Counted rather than flagged, so that a function registered twice fails the test just as a
    // missing one does.
    int found = 0;
    for (sal_Int32 i = 0; i < functions->getCount(); ++i) {
        // Declared inside the loop: an extraction that does not match leaves its target as it was,
        // so values from the previous function could otherwise pass for this one's.
        css::uno::Sequence<css::beans::PropertyValue> properties;
        functions->getByIndex(i) >>= properties;
        rtl::OUString name;
        rtl::OUString description;
        css::uno::Sequence<css::sheet::FunctionArgument> arguments;
        // The properties are picked by name, so their order in the sequence does not matter.
        for (const auto& property : properties) {
            if (property.Name == "Name")
                property.Value >>= name;
            else if (property.Name == "Description")
                property.Value >>= description;
            else if (property.Name == "Arguments")
                property.Value >>= arguments;
        }
        if (name != "AMOUNTINWORDS")
            continue;
        ++found;
        EXPECT_FALSE(description.isEmpty());
        // An assertion that ends the test, because the lines below index the arguments and need
        // all three.
        ASSERT_EQ(arguments.getLength(), 3);
        EXPECT_EQ(arguments[0].Name, "amount");
        EXPECT_TRUE(arguments[1].IsOptional);
        EXPECT_TRUE(arguments[2].IsOptional);
    }
    EXPECT_EQ(found, 1);
}

// One interface language with the function name and the name of argument 0 expected in it.
struct LocaleCase {
    const char* language;
    const char* country;
    const char* functionName;
    const char* firstArgument;
};

class AddInNames : public ::testing::TestWithParam<LocaleCase> {};

// What the function wizard and the formula bar of an interface in that
// language show.
TEST_P(AddInNames, FollowTheInterfaceLanguage)
{
    const LocaleCase& c = GetParam();
    // Asks the add-in directly for its names, without a spreadsheet. setLocale has to come before
    // the queries, since the names depend on the language it sets.
    Reference<css::sheet::XAddIn> addIn(Create("example.orlinex.velmora.AmountInWordsAddIn"), UNO_QUERY_THROW);
    addIn->setLocale(css::lang::Locale(rtl::OUString::createFromAscii(c.language),
                                       rtl::OUString::createFromAscii(c.country), rtl::OUString()));
    EXPECT_EQ(ToUtf8(addIn->getDisplayFunctionName("amountInWords")), c.functionName);
    EXPECT_EQ(ToUtf8(addIn->getDisplayArgumentName("amountInWords", 0)), c.firstArgument);
    // Checks the way back: the displayed name must lead to the programmatic one again. The odd
    // spelling of the method is that of the UNO interface and has to stay.
    EXPECT_EQ(addIn->getProgrammaticFuntionName(FromUtf8(c.functionName)), "amountInWords");
}

// German stands for a language without names of its own: it gets the English ones.
INSTANTIATE_TEST_SUITE_P(Languages, AddInNames,
                         ::testing::Values(LocaleCase{"ru", "RU", "СУММАПРОПИСЬЮ", "сумма"},
                                           LocaleCase{"en", "US", "AMOUNTINWORDS", "amount"},
                                           LocaleCase{"de", "DE", "AMOUNTINWORDS", "amount"}));

// ---- The word processor's command ----

struct SelectionCase {
    const char* name;
    const char* text;
    int start;   // UTF-16 code units
    int length;  // 0: the caret
    // The text of the whole document after the command, not just of the selection, so changes
    // around the selection show too.
    const char* after;
};

void PrintTo(const SelectionCase& c, std::ostream* out)
{
    *out << c.name;
}

class AmountCommandInWriter : public ::testing::TestWithParam<SelectionCase> {};

// Builds a document, selects part of it as a user would and runs the command through the office's
// dispatcher. This covers the command's registration as well as its effect on the text.
TEST_P(AmountCommandInWriter, ReplacesAnAmountAndKeepsTheDocumentOpen)
{
    const SelectionCase& c = GetParam();
    OfficeDocument document(Office(), "private:factory/swriter");
    const Reference<css::text::XText> text = document.Text()->getText();
    text->setString(FromUtf8(c.text));
    const Reference<css::text::XTextCursor> cursor = text->createTextCursor();
    cursor->gotoStart(false);
    // With false the cursor moves, with true it extends the selection. In "Сумма: 1234,5 руб." a
    // start of 7 passes "Сумма: " and a length of 6 then covers "1234,5". The steps are 16-bit, so
    // a case has to stay within 32767 units.
    cursor->goRight(static_cast<sal_Int16>(c.start), false);
    cursor->goRight(static_cast<sal_Int16>(c.length), true);
    const auto frame = document.Frame();
    // A text cursor is independent of what the view shows as selected. Handing it to the
    // controller makes it the document's current selection, on which the command works.
    Reference<css::view::XSelectionSupplier>(frame->getController(), UNO_QUERY_THROW)->select(css::uno::Any(cursor));

    Reference<css::frame::XDispatchHelper> dispatcher(Create("com.sun.star.frame.DispatchHelper"), UNO_QUERY_THROW);
    // The empty target name addresses the frame itself. The text is read straight after this call,
    // so the test relies on the command having finished by the time it returns.
    dispatcher->executeDispatch(Reference<css::frame::XDispatchProvider>(frame, UNO_QUERY_THROW),
                                "example.orlinex.velmora:AmountInWords", "", 0, {});

    EXPECT_EQ(ToUtf8(text->getString()), c.after);
    // A document that had been closed would have no current controller, so this also guards
    // against a command that shuts the window.
    EXPECT_TRUE(Reference<css::frame::XModel>(document.Component(), UNO_QUERY_THROW)->getCurrentController().is());
}

// The selection covers just the number, so the " руб." after it stays and follows the inserted
// phrase. A selection that is no valid amount leaves the text as it was: a letter, a full stop for
// the decimal comma, or a trillion. A length of 0 is a bare caret and inserts nothing.
INSTANTIATE_TEST_SUITE_P(
    Selections, AmountCommandInWriter,
    ::testing::Values(SelectionCase{"amount", "Сумма: 1234,5 руб.", 7, 6,
                                    "Сумма: 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.) руб."},
                      SelectionCase{"spaces_removed", "Сумма: 1 234,5 руб.", 7, 7,
                                    "Сумма: 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.) руб."},
                      SelectionCase{"letters_stay", "Сумма: 12a руб.", 7, 3, "Сумма: 12a руб."},
                      SelectionCase{"full_stop_stays", "Сумма: 1234.5 руб.", 7, 6, "Сумма: 1234.5 руб."},
                      SelectionCase{"trillion_stays", "Сумма: 1000000000000 руб.", 7, 13,
                                    "Сумма: 1000000000000 руб."},
                      SelectionCase{"caret_inserts_nothing", "Сумма: 1234,5 руб.", 7, 0, "Сумма: 1234,5 руб."}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks the key up in the shortcuts of the text document module, so the binding is checked for
// Writer and not for the office as a whole.
TEST(AmountCommandShortcut, IsCtrlAltShiftWInWriter)
{
    Reference<css::ui::XModuleUIConfigurationManagerSupplier> supplier(
        Create("com.sun.star.ui.ModuleUIConfigurationManagerSupplier"), UNO_QUERY_THROW);
    const auto shortcuts =
        supplier->getUIConfigurationManager("com.sun.star.text.TextDocument")->getShortCutManager();
    css::awt::KeyEvent key;
    key.KeyCode = css::awt::Key::W;
    // MOD1 is Ctrl and MOD2 is Alt on this platform. The lookup needs the key code and the
    // modifiers together.
    key.Modifiers = css::awt::KeyModifier::SHIFT | css::awt::KeyModifier::MOD1 | css::awt::KeyModifier::MOD2;
    EXPECT_EQ(shortcuts->getCommandByKeyEvent(key), "example.orlinex.velmora:AmountInWords");
}

// The menu entry as the office merges it into Writer's Tools menu.
TEST(AmountCommandMenuEntry, IsInWritersToolsMenu)
{
    // Reads the merged configuration instead of clicking a menu, so the test needs no visible
    // window.
    Reference<css::lang::XMultiServiceFactory> configuration(
        Create("com.sun.star.configuration.ConfigurationProvider"), UNO_QUERY_THROW);
    css::beans::PropertyValue path;
    path.Name = "nodepath";
    // The root of the configuration view; the names asked for below are paths relative to this
    // node.
    path.Value <<= rtl::OUString(
        "/org.openoffice.Office.Addons/AddonUI/OfficeMenuBarMerging/"
        "example.orlinex.velmora.extension/S1");
    const css::uno::Any pathArgument(path);
    Reference<css::container::XHierarchicalNameAccess> merge(
        configuration->createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess",
                                                   css::uno::Sequence<css::uno::Any>(&pathArgument, 1)),
        UNO_QUERY_THROW);
    // A name that does not exist throws and fails the test. A value that is not a string leaves
    // the text empty, which the comparisons then report.
    const auto value = [&](const char* name) {
        rtl::OUString text;
        merge->getByHierarchicalName(rtl::OUString::createFromAscii(name)) >>= text;
        return ToUtf8(text);
    };
    // The doubled backslash is one character in the value; it separates the menu from the entry
    // within it.
    EXPECT_EQ(value("MergePoint"), ".uno:ToolsMenu\\.uno:WordCountDialog");
    EXPECT_EQ(value("MergeContext"), "com.sun.star.text.TextDocument");
    // The same command URL that the shortcut returns and the Writer test dispatches; the three
    // have to change together.
    EXPECT_EQ(value("MenuItems/M1/URL"), "example.orlinex.velmora:AmountInWords");
    EXPECT_EQ(value("MenuItems/M1/Title"), "Сумма прописью");
}

}  // namespace
}  // namespace velmora::testing

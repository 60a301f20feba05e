/*
 * Makes the amount conversion callable from a spreadsheet cell and describes that function in the
 * language of the current locale. A cell's call enters amountInWords, where each argument is
 * unwrapped from its Any into a CellArgument, the conversion runs on UTF-8 text, and the phrase
 * returns as an office string. An argument of another type, or arguments without a phrase, end in
 * a runtime exception. The name and description queries compare against one internal function name
 * and take their texts by m_locale, so they follow the last setLocale.
 */
#include "AmountInWordsAddIn.h"

#include "UnoText.h"
#include "conversion/AmountFunction.h"
#include "texts/AddInDescriptions.h"

#include <com/sun/star/uno/RuntimeException.hpp>
#include <cppuhelper/supportsservice.hxx>

namespace velmora::office {
namespace {

// The spreadsheet calls the method by this name, so it has to match the method declared in
// XAmountInWords exactly.
constexpr char kFunctionName[] = "amountInWords";
// One of the categories the spreadsheet knows by name.
constexpr char kCategory[] = "Text";

// The spreadsheet shows #VALUE! for a runtime error of an add-in (and
// Err:502 for an IllegalArgumentException).
[[noreturn]] void NoValue(const char* why)
{
    throw css::uno::RuntimeException(rtl::OUString::createFromAscii(why));
}

// Tries the types in turn: an empty Any, a number, then a text; what fits none of them raises.
CellArgument ArgumentOf(const css::uno::Any& value)
{
    if (!value.hasValue())
        return Omitted{};
    // The extraction also widens smaller integers and float, so an Any holding the long 2 arrives
    // as 2.0.
    double number = 0;
    if (value >>= number)
        return number;
    rtl::OUString text;
    if (value >>= text)
        return ToUtf8(text);
    // A range, or anything else that is no single value.
    NoValue("AMOUNTINWORDS takes one value per argument");
}

bool IsOurFunction(const rtl::OUString& programmaticName)
{
    return programmaticName == kFunctionName;
}

// Only the language counts, not the country: ru-RU and ru-BY get the same texts.
const FunctionTexts& TextsFor(const css::lang::Locale& locale)
{
    return FunctionTextsFor(ToUtf8(locale.Language));
}

// The member pointer selects the name or the description, so both argument queries share the range
// check.
rtl::OUString ArgumentText(const css::lang::Locale& locale, const rtl::OUString& programmaticName, sal_Int32 argument,
                           std::string_view ArgumentTexts::*part)
{
    // Valid indexes are 0 to 2 (amount, mode, rate); others give an empty string instead of
    // reading past the three arguments.
    if (!IsOurFunction(programmaticName) || argument < 0 || argument >= 3)
        return {};
    return FromUtf8(TextsFor(locale).arguments[argument].*part);
}

}  // namespace

rtl::OUString AmountInWordsAddIn::ImplementationName()
{
    return "example.orlinex.velmora.AmountInWordsAddIn";
}

// The general service marks the object as a spreadsheet add-in; the second is the specific name
// that getServiceName reports.
css::uno::Sequence<rtl::OUString> AmountInWordsAddIn::ServiceNames()
{
    css::uno::Sequence<rtl::OUString> names(2);
    names.getArray()[0] = "com.sun.star.sheet.AddIn";
    names.getArray()[1] = ImplementationName();
    return names;
}

rtl::OUString AmountInWordsAddIn::amountInWords(const css::uno::Any& amount, const css::uno::Any& mode,
                                                const css::uno::Any& rate)
{
    const auto phrase = AmountInWordsPhrase(ArgumentOf(amount), ArgumentOf(mode), ArgumentOf(rate));
    // NoValue does not return, so the phrase can be dereferenced below.
    if (!phrase)
        NoValue("AMOUNTINWORDS: the arguments give no phrase");
    return FromUtf8(*phrase);
}

// Both display names are accepted whatever the locale, in exactly this spelling and case. The
// method's own odd spelling is that of the XAddIn interface and has to stay for the override.
rtl::OUString AmountInWordsAddIn::getProgrammaticFuntionName(const rtl::OUString& displayName)
{
    const std::string name = ToUtf8(displayName);
    return name == kRussianFunctionName || name == kEnglishFunctionName
               ? rtl::OUString::createFromAscii(kFunctionName)
               : rtl::OUString();
}

rtl::OUString AmountInWordsAddIn::getDisplayFunctionName(const rtl::OUString& programmaticName)
{
    return IsOurFunction(programmaticName) ? FromUtf8(TextsFor(m_locale).displayName) : rtl::OUString();
}

rtl::OUString AmountInWordsAddIn::getFunctionDescription(const rtl::OUString& programmaticName)
{
    return IsOurFunction(programmaticName) ? FromUtf8(TextsFor(m_locale).description) : rtl::OUString();
}

rtl::OUString AmountInWordsAddIn::getDisplayArgumentName(const rtl::OUString& programmaticName, sal_Int32 argument)
{
    return ArgumentText(m_locale, programmaticName, argument, &ArgumentTexts::name);
}

rtl::OUString AmountInWordsAddIn::getArgumentDescription(const rtl::OUString& programmaticName, sal_Int32 argument)
{
    return ArgumentText(m_locale, programmaticName, argument, &ArgumentTexts::description);
}

// The internal category name stays untranslated; getDisplayCategoryName gives the one for the
// locale.
rtl::OUString AmountInWordsAddIn::getProgrammaticCategoryName(const rtl::OUString&)
{
    return rtl::OUString::createFromAscii(kCategory);
}

rtl::OUString AmountInWordsAddIn::getDisplayCategoryName(const rtl::OUString&)
{
    return FromUtf8(TextsFor(m_locale).category);
}

void AmountInWordsAddIn::setLocale(const css::lang::Locale& locale)
{
    m_locale = locale;
}

css::lang::Locale AmountInWordsAddIn::getLocale()
{
    return m_locale;
}

rtl::OUString AmountInWordsAddIn::getServiceName()
{
    return ImplementationName();
}

rtl::OUString AmountInWordsAddIn::getImplementationName()
{
    return ImplementationName();
}

sal_Bool AmountInWordsAddIn::supportsService(const rtl::OUString& serviceName)
{
    // The helper compares the name with the list from getSupportedServiceNames.
    return cppu::supportsService(this, serviceName);
}

css::uno::Sequence<rtl::OUString> AmountInWordsAddIn::getSupportedServiceNames()
{
    return ServiceNames();
}

}  // namespace velmora::office

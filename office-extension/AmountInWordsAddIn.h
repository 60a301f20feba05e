/*
 * Declares the one object that both computes the cell function and answers the spreadsheet's
 * questions about its names, arguments and category. The helper base supplies reference counting
 * and interface queries, so instances live on the heap and are held through UNO references.
 */
#pragma once

#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/lang/XServiceName.hpp>
#include <com/sun/star/sheet/XAddIn.hpp>
#include <cppuhelper/implbase4.hxx>
#include <example/orlinex/velmora/XAmountInWords.hpp>

namespace velmora::office {

// The spreadsheet add-in: AMOUNTINWORDS(amount; mode; rate), shown as
// СУММАПРОПИСЬЮ in a Russian interface, with its descriptions for the
// function wizard.
class AmountInWordsAddIn : public cppu::WeakImplHelper4<example::orlinex::velmora::XAmountInWords, css::sheet::XAddIn,
                                                        css::lang::XServiceName, css::lang::XServiceInfo> {
public:
    // Static, because the component's entry table needs the name and the services before an
    // instance exists.
    static rtl::OUString ImplementationName();
    static css::uno::Sequence<rtl::OUString> ServiceNames();

    // XAmountInWords
    rtl::OUString SAL_CALL amountInWords(const css::uno::Any& amount, const css::uno::Any& mode,
                                         const css::uno::Any& rate) override;

    // XAddIn
    rtl::OUString SAL_CALL getProgrammaticFuntionName(const rtl::OUString& displayName) override;
    // These queries answer an unknown function name with an empty string, not with an exception.
    rtl::OUString SAL_CALL getDisplayFunctionName(const rtl::OUString& programmaticName) override;
    rtl::OUString SAL_CALL getFunctionDescription(const rtl::OUString& programmaticName) override;
    // The argument index counts from 0, the amount being 0 and the rate 2.
    rtl::OUString SAL_CALL getDisplayArgumentName(const rtl::OUString& programmaticName, sal_Int32 argument) override;
    rtl::OUString SAL_CALL getArgumentDescription(const rtl::OUString& programmaticName, sal_Int32 argument) override;
    rtl::OUString SAL_CALL getProgrammaticCategoryName(const rtl::OUString& programmaticName) override;
    // Unlike the function queries, the two category queries ignore the name they are given.
    rtl::OUString SAL_CALL getDisplayCategoryName(const rtl::OUString& programmaticName) override;

    // XLocalizable
    void SAL_CALL setLocale(const css::lang::Locale& locale) override;
    css::lang::Locale SAL_CALL getLocale() override;

    // XServiceName
    rtl::OUString SAL_CALL getServiceName() override;

    // XServiceInfo
    rtl::OUString SAL_CALL getImplementationName() override;
    sal_Bool SAL_CALL supportsService(const rtl::OUString& serviceName) override;
    css::uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override;

private:
    // Until setLocale is called its language is empty, and the texts are looked up with that.
    css::lang::Locale m_locale;
};

}  // namespace velmora::office

/*
 * Declares a UNO component that is both the provider of a dispatcher and the dispatcher itself.
 * The office calls initialize with a frame, receives the same object from queryDispatch and runs
 * the command through dispatch, which leads to ConvertSelection. WeakImplHelper4 supplies the
 * reference counting and interface lookup, so instances are held through UNO references and not
 * deleted by hand.
 */
#pragma once

#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XInitialization.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase4.hxx>

namespace velmora::office {

// The word processor's command "Сумма прописью"
// (example.orlinex.velmora:AmountInWords): the selected amount becomes its
// phrase in place; a selection that is no amount stays and the window's
// warning is shown. Nothing is closed.
class AmountCommand : public cppu::WeakImplHelper4<css::frame::XDispatchProvider, css::frame::XDispatch,
                                                   css::lang::XInitialization, css::lang::XServiceInfo> {
public:
    explicit AmountCommand(css::uno::Reference<css::uno::XComponentContext> context);

    // Static, so that the names can be read without an instance; the XServiceInfo methods return
    // the same values.
    static rtl::OUString ImplementationName();
    static css::uno::Sequence<rtl::OUString> ServiceNames();

    // XInitialization: the frame the command works in.
    void SAL_CALL initialize(const css::uno::Sequence<css::uno::Any>& arguments) override;

    // XDispatchProvider
    css::uno::Reference<css::frame::XDispatch> SAL_CALL queryDispatch(const css::util::URL& url,
                                                                      const rtl::OUString& targetFrame,
                                                                      sal_Int32 searchFlags) override;
    css::uno::Sequence<css::uno::Reference<css::frame::XDispatch>> SAL_CALL
    queryDispatches(const css::uno::Sequence<css::frame::DispatchDescriptor>& requests) override;

    // XDispatch
    void SAL_CALL dispatch(const css::util::URL& url, const css::uno::Sequence<css::beans::PropertyValue>&) override;
    // Listeners are neither stored nor called, so removing one has nothing to undo.
    void SAL_CALL addStatusListener(const css::uno::Reference<css::frame::XStatusListener>&,
                                    const css::util::URL&) override;
    void SAL_CALL removeStatusListener(const css::uno::Reference<css::frame::XStatusListener>&,
                                       const css::util::URL&) override;

    // XServiceInfo
    rtl::OUString SAL_CALL getImplementationName() override;
    sal_Bool SAL_CALL supportsService(const rtl::OUString& serviceName) override;
    css::uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override;

private:
    void ConvertSelection();

    // Needed only for the warning; the conversion itself does not use it.
    css::uno::Reference<css::uno::XComponentContext> m_context;
    // Empty until initialize receives a frame. The selection is read from it anew at each command
    // and is not kept between commands.
    css::uno::Reference<css::frame::XFrame> m_frame;
};

}  // namespace velmora::office

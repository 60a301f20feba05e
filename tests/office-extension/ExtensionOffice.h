#pragma once

#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <string>

namespace velmora::testing {

// The extension's tests' and benchmark's hands on an office with the
// extension: a UNO connection over the pipe and new hidden documents, each
// closed again when its holder goes. Texts are UTF-8.
css::uno::Reference<css::uno::XComponentContext> ConnectToOffice(const std::string& pipe);

std::string ToUtf8(const rtl::OUString& text);
rtl::OUString FromUtf8(const std::string& text);

class OfficeDocument {
public:
    // "private:factory/scalc" or "private:factory/swriter"; hidden unless
    // visible is set (an office with windows shows it then).
    OfficeDocument(const css::uno::Reference<css::uno::XComponentContext>& office, const char* factory,
                   bool visible = false);
    ~OfficeDocument();
    OfficeDocument(const OfficeDocument&) = delete;
    OfficeDocument& operator=(const OfficeDocument&) = delete;

    css::uno::Reference<css::lang::XComponent> Component() const { return m_component; }
    css::uno::Reference<css::frame::XFrame> Frame() const;
    css::uno::Reference<css::sheet::XSpreadsheet> FirstSheet() const;
    css::uno::Reference<css::text::XTextDocument> Text() const;

private:
    css::uno::Reference<css::lang::XComponent> m_component;
};

}  // namespace velmora::testing

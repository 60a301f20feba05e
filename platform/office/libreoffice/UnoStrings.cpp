#include "UnoStrings.h"

#include "platform/automation/AutomationString.h"

#include <rtl/ustrbuf.hxx>

namespace velmora::libreoffice {

rtl::OUString ToOUString(std::u16string_view text)
{
    rtl::OUStringBuffer buffer(static_cast<sal_Int32>(text.size()));
    for (char16_t unit : text)
        buffer.append(static_cast<sal_Unicode>(unit));
    return buffer.makeStringAndClear();
}

rtl::OUString ToOUString(std::string_view utf8)
{
    return rtl::OUString(utf8.data(), static_cast<sal_Int32>(utf8.size()), RTL_TEXTENCODING_UTF8);
}

std::u16string ToU16String(const rtl::OUString& text)
{
    std::u16string units;
    units.reserve(static_cast<std::size_t>(text.getLength()));
    for (sal_Int32 i = 0; i < text.getLength(); ++i)
        units.push_back(static_cast<char16_t>(text[i]));
    return units;
}

std::string ToUtf8(const rtl::OUString& text)
{
    return automation::FromAutomationString(ToU16String(text));
}

}  // namespace velmora::libreoffice

#pragma once

#include <rtl/ustring.hxx>

#include <string>
#include <string_view>

namespace velmora::libreoffice {

// UNO strings are UTF-16; ours are UTF-8 below the shell.
rtl::OUString ToOUString(std::u16string_view text);
rtl::OUString ToOUString(std::string_view utf8);
std::u16string ToU16String(const rtl::OUString& text);
std::string ToUtf8(const rtl::OUString& text);

}  // namespace velmora::libreoffice

#pragma once

#include <string>
#include <string_view>

namespace velmora::automation {

// The program's UTF-8 text as an automation string (UTF-16) and back.
// Malformed UTF-8 and unpaired surrogates become U+FFFD, so that no text is
// silently cut at a bad byte.
std::u16string ToAutomationString(std::string_view utf8);
std::string FromAutomationString(std::u16string_view utf16);

}  // namespace velmora::automation

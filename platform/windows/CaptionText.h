#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The texts of window captions that other X clients set: whatever bytes they
// hold become valid UTF-8, so that no caller meets a malformed sequence.

// A Latin-1 caption (the STRING type): each byte is the character of that code.
std::string Latin1CaptionToUtf8(std::string_view latin1);

// A caption said to be UTF-8: a malformed sequence, an encoded surrogate or a
// code beyond U+10FFFF becomes U+FFFD, one for each byte it spans.
std::string ValidUtf8Caption(std::string_view bytes);

// The first maxChars characters of a valid UTF-8 text.
std::string FirstCharacters(std::string_view utf8, size_t maxChars);

}  // namespace velmora

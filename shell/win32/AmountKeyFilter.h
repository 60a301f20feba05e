#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

namespace velmora::win32 {

// The amount fields' filter of typed characters: each character typed into
// a field goes to the main window's logic (FilterTypedText), which lets the
// field take it, refuses it or gives what the field takes in its place. The
// window's own keys pass untouched. A character beyond the Basic
// Multilingual Plane comes in two WM_CHAR messages and goes as one.
class AmountKeyFilter {
public:
    // The logic's answer to a typed character (UTF-8): what the field takes.
    using KeyPress = std::function<std::string(const std::string& typed)>;

    explicit AmountKeyFilter(KeyPress keyPress) : m_keyPress(std::move(keyPress)) {}

    // For WM_CHAR in the field's subclass procedure: true when the typed
    // character was dealt with here (refused, or replaced by what the logic
    // lets the field take); false lets the field take it as typed.
    bool FilterTypedCharacter(HWND field, wchar_t typed);

private:
    KeyPress m_keyPress;
    wchar_t m_highSurrogate = 0;
};

}  // namespace velmora::win32

#include "AmountKeyFilter.h"

#include "WideText.h"

#include <commctrl.h>

namespace velmora::win32 {
namespace {

bool IsCtrlDown()
{
    return GetKeyState(VK_CONTROL) < 0;
}

// The window's own keys, which the key filter leaves alone: Enter, Tab and
// Esc (the dialog's), and control characters typed with Ctrl (the fields'
// shortcuts for copy, cut, paste and undo).
bool IsWindowKey(wchar_t typed)
{
    return typed == L'\r' || typed == L'\n' || typed == L'\t' || typed == 0x1B || (typed < 0x20 && IsCtrlDown());
}

}  // namespace

bool AmountKeyFilter::FilterTypedCharacter(HWND field, wchar_t typed)
{
    if (IsWindowKey(typed))
        return false;
    std::wstring character;
    if (IS_HIGH_SURROGATE(typed)) {
        m_highSurrogate = typed;
        return true;
    }
    if (IS_LOW_SURROGATE(typed) && m_highSurrogate)
        character.push_back(m_highSurrogate);
    m_highSurrogate = 0;
    character.push_back(typed);

    const std::string utf8 = Narrow(character);
    const std::wstring taken = Widen(m_keyPress(utf8));
    if (taken == character)
        return false;
    for (wchar_t c : taken)
        DefSubclassProc(field, WM_CHAR, c, 1);
    return true;
}

}  // namespace velmora::win32

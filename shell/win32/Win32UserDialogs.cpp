/*
 * Shows message boxes and an input box, taking UTF-8 and giving Win32 UTF-16. InputBox shares a
 * PromptTexts on its own stack with InputBoxProc, which finds it through DWLP_USER: the caption,
 * prompt and default text go in, the entered text and the font handle come out.
 */
#include "Win32UserDialogs.h"

#include "ControlIds.h"
#include "DesignLayout.h"
#include "DialogLook.h"
#include "KeypadDigits.h"
#include "TextFieldFont.h"
#include "WideText.h"

#include <commctrl.h>

#include <string>

namespace velmora::win32 {
namespace {

struct PromptTexts {
    std::wstring caption;
    std::wstring prompt;
    std::wstring text;  // in: the default text; out: the text after OK
    HFONT fieldFont = nullptr;
};

LRESULT CALLBACK PromptFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_KEYDOWN)
        TypeKeypadCharacter(field, wParam);
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(field, PromptFieldProc, 1);
    return DefSubclassProc(field, message, wParam, lParam);
}

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        auto* texts = reinterpret_cast<PromptTexts*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        LayOutFromTemplate(dialog, IDD_INPUTBOX);
        SetProgramIcons(dialog);
        SetWindowTextW(dialog, texts->caption.c_str());
        SetDlgItemTextW(dialog, IDC_PROMPTLINE, texts->prompt.c_str());
        HWND field = GetDlgItem(dialog, IDC_PROMPTEDIT);
        // The field does not own its font, so the handle is kept for InputBox to delete once the
        // dialog is gone.
        texts->fieldFont = CreateTextFieldFont(dialog, 0);
        SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(texts->fieldFont), FALSE);
        // The limit holds for typing and pasting but not for SetWindowTextW, so a longer default
        // text is still shown whole.
        SendMessageW(field, EM_LIMITTEXT, Win32UserDialogs::kPromptMaxLength, 0);
        SetWindowSubclass(field, PromptFieldProc, 1, 0);
        SetWindowTextW(field, texts->text.c_str());
        // Selects the whole default text, so that typing replaces it.
        SendMessageW(field, EM_SETSEL, 0, -1);
        SetFocus(field);
        return FALSE;  // the focus is set
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            auto* texts = reinterpret_cast<PromptTexts*>(GetWindowLongPtrW(dialog, DWLP_USER));
            // The text is stored on OK alone; after a cancel it still holds the default, which
            // InputBox ignores.
            texts->text = Widen(WindowText(GetDlgItem(dialog, IDC_PROMPTEDIT)));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

UINT MessageBoxFlags(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return MB_OK | MB_ICONERROR;
    case MessageIcon::Warning:
        return MB_OK | MB_ICONWARNING;
    case MessageIcon::Information:
        return MB_OK | MB_ICONINFORMATION;
    }
    // Reached by a value not listed above: a box without an icon.
    return MB_OK;
}

// A hidden owner is passed over and the dialog opens without one. Visibility is tested at each
// call, so the same window serves as owner once it is shown.
HWND Win32UserDialogs::Owner() const
{
    if (m_owner && IsWindowVisible(m_owner))
        return m_owner;
    return nullptr;
}

void Win32UserDialogs::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon)
{
    ProgramMessageBox(Owner(), Widen(text).c_str(), Widen(caption).c_str(), MessageBoxFlags(icon));
}

std::optional<std::string> Win32UserDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                                      const std::string& defaultText)
{
    // The values follow the order of the fields; swapping two fields of the same type would mix up
    // the texts without a compile error.
    PromptTexts texts{Widen(caption), Widen(prompt), Widen(defaultText)};
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_INPUTBOX), Owner(),
                                           InputBoxProc, reinterpret_cast<LPARAM>(&texts));
    if (texts.fieldFont)
        DeleteObject(texts.fieldFont);
    // A cancel or a dialog that could not be created gives no value, while OK on an empty field
    // gives an empty string.
    if (result != IDOK)
        return std::nullopt;
    return Narrow(texts.text);
}

}  // namespace velmora::win32

/*
 * Builds the font for fields with user text, replacing the typeface only under Wine.
 * CreateTextFieldFont starts from the dialog's own font, and SoundTypefaceUnderWine offers the
 * first installed of two families. The Wine test and the chosen typeface are kept in
 * function-local statics, so a font installed while the program runs is not noticed.
 */
#include "TextFieldFont.h"

#include "DialogLook.h"

#include <cwchar>
#include <initializer_list>

namespace velmora::win32 {
namespace {

bool RunsUnderWine()
{
    // Wine's ntdll exports its version; Windows' has no such function.
    static const bool wine = [] {
        HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version");
    }();
    return wine;
}

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    // Zero stops the enumeration, since one match settles the question.
    return 0;
}

bool IsInstalled(const wchar_t* family)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // The structure is zeroed and the last character is left alone, so the name stays terminated
    // even when cut.
    wcsncpy(wanted.lfFaceName, family, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The typeface Wine lays out soundly, once looked up; none when neither is
// installed (or not under Wine).
const wchar_t* SoundTypefaceUnderWine()
{
    static const wchar_t* const typeface = []() -> const wchar_t* {
        if (!RunsUnderWine())
            return nullptr;
        for (const wchar_t* family : {L"DejaVu Sans", L"Noto Sans"})
            if (IsInstalled(family))
                return family;
        return nullptr;
    }();
    return typeface;
}

}  // namespace

HFONT CreateTextFieldFont(HWND dialog, int points)
{
    LOGFONTW font = DerivedLogFont(dialog, false, points);
    if (const wchar_t* typeface = SoundTypefaceUnderWine()) {
        wcsncpy(font.lfFaceName, typeface, LF_FACESIZE - 1);
        font.lfFaceName[LF_FACESIZE - 1] = L'\0';
    }
    return CreateFontIndirectW(&font);
}

}  // namespace velmora::win32

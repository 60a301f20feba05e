/*
 * Keeps one set of four fonts for a dialog's controls, where each Apply hands out a newly made set
 * before freeing the previous one and the destructor frees the last.
 */
#include "MainWindowFonts.h"

#include "ControlIds.h"
#include "DialogLook.h"
#include "TextFieldFont.h"

#include <utility>

namespace velmora::win32 {

MainWindowFonts::~MainWindowFonts()
{
    for (HFONT font : {m_boldFont, m_labelFont, m_edit1Font, m_edit2Font})
        if (font)
            DeleteObject(font);
}

void MainWindowFonts::Apply(HWND dialog)
{
    // The members take the new handles at once while the old ones wait here; on the first call
    // those are all null.
    const HFONT oldFonts[] = {std::exchange(m_boldFont, DerivedFont(dialog, true, 0)),
                              std::exchange(m_labelFont, DerivedFont(dialog, false, 10)),
                              std::exchange(m_edit1Font, CreateTextFieldFont(dialog, 0)),
                              std::exchange(m_edit2Font, CreateTextFieldFont(dialog, 9))};
    for (int id : {IDC_PAGECONTROL1, IDC_BUTTON1, IDC_BUTTON2, IDC_BUTTON3})
        SendMessageW(GetDlgItem(dialog, id), WM_SETFONT, reinterpret_cast<WPARAM>(m_boldFont), TRUE);
    SendMessageW(GetDlgItem(dialog, IDC_LABEL1), WM_SETFONT, reinterpret_cast<WPARAM>(m_labelFont), TRUE);
    SendMessageW(GetDlgItem(dialog, IDC_EDIT1), WM_SETFONT, reinterpret_cast<WPARAM>(m_edit1Font), TRUE);
    SendMessageW(GetDlgItem(dialog, IDC_EDIT2), WM_SETFONT, reinterpret_cast<WPARAM>(m_edit2Font), TRUE);
    // WM_SETFONT leaves ownership with the sender, so the old set is freed here, once the controls
    // have their new fonts.
    for (HFONT font : oldFonts)
        if (font)
            DeleteObject(font);
}

}  // namespace velmora::win32

#pragma once

#include <windows.h>

namespace velmora::win32 {

// The amount fields' context menu PopupMenu1: "Копировать", "Вырезать",
// "Вставить" and "Отменить" with their pictures (ImageList1), which the
// window draws at the DPI of its screen. The pictures are loaded when the
// menu is first shown, not at the window's start, and kept.
class FieldContextMenu {
public:
    FieldContextMenu() = default;
    ~FieldContextMenu();
    FieldContextMenu(const FieldContextMenu&) = delete;
    FieldContextMenu& operator=(const FieldContextMenu&) = delete;

    // The pictures are of another DPI: the next Show loads them anew.
    void ForgetPictures();
    // The window's WM_MEASUREITEM and WM_DRAWITEM for the menu's pictures;
    // false for any other item.
    bool MeasurePicture(HWND window, MEASUREITEMSTRUCT& item) const;
    bool DrawPicture(HWND window, const DRAWITEMSTRUCT& item) const;
    // Shows the menu for the field at the point of the screen ((-1, -1) when
    // asked from the keyboard: below the field) and sends the field the
    // chosen command. The window owns the menu and draws its pictures.
    void Show(HWND window, HWND field, POINT where);

private:
    void LoadPictures(HWND window);

    // ImageList1: copy, cut, paste, undo.
    HICON m_pictures[4] = {};
};

}  // namespace velmora::win32

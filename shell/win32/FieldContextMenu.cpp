/*
 * Builds the edit menu of a field for each showing, runs it and sends the chosen command to the
 * field as an ordinary edit message. While the menu is open, the system asks the window to measure
 * and draw the pictures, and the window has to pass those messages to MeasurePicture and
 * DrawPicture. The icons in m_pictures outlast the menu and are owned here until ForgetPictures
 * destroys them.
 */
#include "FieldContextMenu.h"

#include "ControlIds.h"
#include "DialogLook.h"

#include <utility>

namespace velmora::win32 {
namespace {

struct MenuItem {
    int id;
    const wchar_t* caption;
    // Index into m_pictures, carried to DrawPicture as the menu item's data.
    int image;
};
constexpr MenuItem kPopupMenu1[] = {
    {IDM_MCOPY, L"&Копировать\tCtrl+C", 0},
    {IDM_MCUT, L"&Вырезать\tCtrl+X", 1},
    {IDM_MPASTE, L"Вст&авить\tCtrl+V", 2},
    {IDM_MUNDO, L"&Отменить\tCtrl+Z", 3},
};

void SendCommand(HWND field, int chosen)
{
    // A menu closed without a choice gives 0, which matches no case, so nothing is sent.
    switch (chosen) {
    case IDM_MCOPY:
        SendMessageW(field, WM_COPY, 0, 0);
        break;
    case IDM_MCUT:
        SendMessageW(field, WM_CUT, 0, 0);
        break;
    case IDM_MPASTE:
        SendMessageW(field, WM_PASTE, 0, 0);
        break;
    case IDM_MUNDO:
        SendMessageW(field, EM_UNDO, 0, 0);
        break;
    }
}

}  // namespace

FieldContextMenu::~FieldContextMenu()
{
    ForgetPictures();
}

void FieldContextMenu::ForgetPictures()
{
    // Emptying each slot as its icon is destroyed prevents a second destruction and makes
    // LoadPictures fill it again.
    for (HICON& icon : m_pictures)
        if (icon)
            DestroyIcon(std::exchange(icon, nullptr));
}

void FieldContextMenu::LoadPictures(HWND window)
{
    // The order must match the image numbers in kPopupMenu1.
    const int images1[] = {IDI_COPY, IDI_CUT, IDI_PASTE, IDI_UNDO};
    for (int i = 0; i < 4; ++i)
        if (!m_pictures[i])
            m_pictures[i] = LoadProgramIcon(window, images1[i], 16);
}

bool FieldContextMenu::MeasurePicture(HWND window, MEASUREITEMSTRUCT& item) const
{
    if (item.CtlType != ODT_MENU)
        return false;
    item.itemWidth = static_cast<UINT>(ScaledPixels(window, 16));
    item.itemHeight = item.itemWidth;
    return true;
}

bool FieldContextMenu::DrawPicture(HWND window, const DRAWITEMSTRUCT& item) const
{
    // The bound keeps foreign item data from indexing past the four pictures.
    if (item.CtlType != ODT_MENU || item.itemData >= 4)
        return false;
    const int size = ScaledPixels(window, 16);
    // Centred in the row's height: a 16-pixel picture in a 24-pixel row starts 4 pixels down.
    DrawIconEx(item.hDC, item.rcItem.left, item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - size) / 2,
               m_pictures[item.itemData], size, size, 0, nullptr, DI_NORMAL);
    return true;
}

void FieldContextMenu::Show(HWND window, HWND field, POINT where)
{
    LoadPictures(window);
    SetFocus(field);
    if (where.x == -1 && where.y == -1) {  // from the keyboard: below the caret
        RECT box;
        GetWindowRect(field, &box);
        where = {box.left, box.bottom};
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Equal ends mean a bare caret, with nothing to copy or cut.
    const bool selected = start != end;
    const bool enabled[] = {selected, selected, IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE,
                            SendMessageW(field, EM_CANUNDO, 0, 0) != 0};

    HMENU PopupMenu1 = CreatePopupMenu();
    for (int i = 0; i < 4; ++i) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_BITMAP | MIIM_DATA;
        item.wID = static_cast<UINT>(kPopupMenu1[i].id);
        item.dwTypeData = const_cast<wchar_t*>(kPopupMenu1[i].caption);
        item.fState = enabled[i] ? MFS_ENABLED : MFS_DISABLED;
        // Makes the system send WM_MEASUREITEM and WM_DRAWITEM to the menu's window for the
        // picture, while it draws the caption itself.
        item.hbmpItem = HBMMENU_CALLBACK;
        item.dwItemData = static_cast<ULONG_PTR>(kPopupMenu1[i].image);
        InsertMenuItemW(PopupMenu1, static_cast<UINT>(i), TRUE, &item);
    }
    // TPM_RETURNCMD returns the chosen identifier here instead of sending the window a WM_COMMAND,
    // so the menu can be destroyed before the command runs.
    const int chosen = TrackPopupMenu(PopupMenu1, TPM_RETURNCMD | TPM_RIGHTBUTTON, where.x, where.y, 0, window,
                                      nullptr);
    DestroyMenu(PopupMenu1);
    SendCommand(field, chosen);
}

}  // namespace velmora::win32

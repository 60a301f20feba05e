#pragma once

#include "delivery/ResultDialog.h"

#include <windows.h>

#include <string>

namespace velmora::win32 {

// The result dialog "Итог преобразований" of the dialog resource IDD_TFORM1:
// shows the phrase in Memo1 and closes with the Tag of the button pressed;
// Esc and the close box give 2, as "Отмена" does.
class TForm1 : public ResultDialog {
public:
    // The dialog is shown owned by owner, the main window.
    explicit TForm1(HWND owner) : m_owner(owner) {}

    int ShowModal(const std::string& phrase) override;

private:
    HWND m_owner;
};

// The result code of the dialog's button; 0 for any other control.
int ResultCodeOfButton(int controlId);

}  // namespace velmora::win32

#include "UserInput.h"

#include <windows.h>

namespace velmora::automation {

namespace {

// The message ranges of keyboard and mouse input, the non-client mouse
// messages included; WM_CHAR and its kin lie in the keyboard range.
constexpr struct {
    UINT first;
    UINT last;
} kInputRanges[] = {
    {WM_KEYFIRST, WM_KEYLAST},
    {WM_MOUSEFIRST, WM_MOUSELAST},
    {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK},
};

void DispatchPaintAndSentMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

// PeekMessage hands out a pending WM_QUIT whatever range it is asked for,
// and the quit must stay for the message loop: the input from the keyboard
// and the mouse is taken from the input queue alone, and posted input only
// once a look has shown that the next message of the range is not the quit.
void DiscardQueuedUserInput()
{
    MSG message;
    for (const auto& range : kInputRanges) {
        while (PeekMessageW(&message, nullptr, range.first, range.last, PM_REMOVE | PM_QS_INPUT)) {}
        while (PeekMessageW(&message, nullptr, range.first, range.last, PM_NOREMOVE | PM_QS_POSTMESSAGE) &&
               message.message != WM_QUIT)
            PeekMessageW(&message, nullptr, range.first, range.last, PM_REMOVE | PM_QS_POSTMESSAGE);
    }
}

void WaitKeepingWindowsPainted(unsigned long milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_PAINT | QS_SENDMESSAGE | QS_INPUT,
                                    0);
        DispatchPaintAndSentMessages();
        DiscardQueuedUserInput();
    }
}

}  // namespace velmora::automation

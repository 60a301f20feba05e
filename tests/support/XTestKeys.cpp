/*
 * Makes one key stroke over a display connection opened and closed within the call.
 */
#include "XTestKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace velmora::testing {

bool StrikeKeyThroughXTest(const char* keysymName)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    const KeySym keySym = XStringToKeysym(keysymName);
    // A known keysym may still have no key on this keyboard; the key code is then 0.
    const KeyCode keyCode = keySym == NoSymbol ? 0 : XKeysymToKeycode(display, keySym);
    const bool struck = keyCode != 0 && XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
    if (struck) {
        XTestFakeKeyEvent(display, keyCode, True, CurrentTime);
        XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
        // Returns once the server has processed both events.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return struck;
}

}  // namespace velmora::testing

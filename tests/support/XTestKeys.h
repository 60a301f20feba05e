#pragma once

namespace velmora::testing {

// Presses and releases the key of the keysym name ("Escape") on the X server
// of DISPLAY through XTest, as the user's keyboard would: the key goes to
// whichever window has the focus. False without a server, XTest or the key.
bool StrikeKeyThroughXTest(const char* keysymName);

}  // namespace velmora::testing

#pragma once

namespace velmora {

// On an X server the clipboard's text lives only as long as the program
// that put it there. Called as the program ends: when the clipboard still
// holds our text, a clipboard manager takes it (Qt hands it over with
// SAVE_TARGETS as the application object goes), or, without one, the
// clipboard keeper. Elsewhere (Wayland, Windows) the system keeps it, and
// nothing is done.
void KeepClipboardTextAfterExit();

}  // namespace velmora

#pragma once

#include "WordModeHost.h"
#include "conversion/ModuleState.h"
#include "delivery/WordProcessor.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

#include <optional>
#include <string>

namespace velmora {

// The "w" mode: the amount selected in the running Word is cut, converted
// as by "Прописью", and the phrase typed in its place; then Word is let go,
// its window closed and the process ended. The start-up runs RunWordMode on
// the main window's logic; when the conversion fails there, the mode takes
// its failure path (ConversionFailed) after the conversion's warning.
class WordCommandMode {
public:
    WordCommandMode(UMainState& state, WordModeHost& host, UserDialogs& dialogs, Clipboard& clipboard,
                    WordProcessor& wordProcessor, WindowServices& windows);

    // Ends the process with status 0, except when Word cannot be attached:
    // then the error box, and the silent abort (EAbort) leaves here.
    [[noreturn]] void RunWordMode();

    // The word-mode failure path of the conversion: the cut undone (so the
    // document loses nothing), Word let go, CloseWordWindow, then the silent
    // abort.
    [[noreturn]] void ConversionFailed();

private:
    void CutAmountIntoEdit1();
    void RestoreCutSelection();

    UMainState& m_state;
    WordModeHost& m_host;
    UserDialogs& m_dialogs;
    Clipboard& m_clipboard;
    WordProcessor& m_word;
    WindowServices& m_windows;
    // The clipboard text the cut produced; none when the cut put nothing on
    // the clipboard (nothing cut, or not yet).
    std::optional<std::string> m_cutText;
};

// Every blank (code 32) taken out; nothing else changed.
std::string RemoveBlanks(std::string text);

}  // namespace velmora

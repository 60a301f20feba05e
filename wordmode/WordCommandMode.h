#pragma once

#include "delivery/WordProcessor.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora {

// What the "w" mode works with: the word processor the user runs, the
// dialogs, the clipboard the cut fills, and the window services for closing
// the word processor's window at the end.
struct WordModeParts {
    WordProcessor& wordProcessor;
    UserDialogs& dialogs;
    Clipboard& clipboard;
    WindowServices& windows;
    // The program's own window, never shown, that the walk down the Z order
    // starts from; asked for when the walk is made.
    std::function<WindowId()> walkStart;
};

// How the "w" mode ended.
enum class WordModeEnd {
    Finished,     // the exchange is over and the word processor let go
    NotAttached,  // no word processor could be attached; the user was told
};

// The "w" mode: the amount selected in the word processor is cut, converted
// as "Прописью" converts it, and the phrase typed in its place; then the
// word processor is let go and its window closed. A conversion that fails
// brings the window's warning, and the cut is undone (or the cut text typed
// back) before the word processor is let go.
class WordCommandMode {
public:
    explicit WordCommandMode(const WordModeParts& parts);

    // rate: the VAT rate as "Saved.dat" gave it.
    WordModeEnd Run(float rate);

private:
    AttachFailure Attach();
    void Exchange(float rate);
    // The amount text the cut gave, blanks removed; none when a call failed.
    std::optional<std::string> CutAmount();
    void TypePhrase(const std::string& phrase);
    void GiveCutSelectionBack();
    void LetGoAndCloseItsWindow();
    // Shows what a failed call means for the mode; false on failure.
    bool Check(const CallOutcome& outcome);

    WordModeParts m_parts;
    // The clipboard text the cut produced; none when the cut put nothing on
    // the clipboard (nothing cut, or not yet).
    std::optional<std::string> m_cutText;
};

// Every blank (code 32) taken out; nothing else changed.
std::string RemoveBlanks(std::string text);

}  // namespace velmora

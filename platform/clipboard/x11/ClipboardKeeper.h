#pragma once

#include <chrono>

namespace velmora {

// The X clipboard dies with the program that owns it. When the window
// program ends while its phrase is on the clipboard and no clipboard
// manager runs, a keeper takes the clipboard over: the same program file
// started again with this one argument and the phrase on its standard input
// (a pipe). The keeper serves the phrase as UTF-8 text until another program
// takes the clipboard, its X server goes away or its time is up, and holds
// nothing else: no other descriptor, no terminal, no working folder.
inline constexpr const char* kClipboardKeeperArgument = "--keep-clipboard";

// True for the keeper's own command line: that argument alone, with a pipe
// for standard input (from a terminal the window opens as always).
bool IsClipboardKeeperCall(int argc, char** argv);

// How long a keeper keeps the phrase at most.
inline constexpr std::chrono::milliseconds kLongestClipboardKeep = std::chrono::hours(24);

// The keeper's run. It writes one byte to standard output once it knows its
// part: 'k' when it owns the clipboard and keeps it, 'm' when a clipboard
// manager runs (Qt hands the phrase to it at exit, and the keeper ends at
// once). Nothing is written when it fails. Returns the exit status.
int RunClipboardKeeper(std::chrono::milliseconds longestKeep = kLongestClipboardKeep);

}  // namespace velmora

#pragma once

#include "platform/files/FileOps.h"
#include "platform/user_io/UserDialogs.h"

#include <iosfwd>
#include <string>

namespace velmora {

inline constexpr const char* kSettingsFileName = "Saved.dat";

// The rate as "Saved.dat" holds it: six significant digits, a full stop,
// no line end ("18", "18.5", "1.23457e+06").
std::string FormatStoredRate(float rate);

// Reads one number the way a stream extraction of a float does, whatever the
// locale: an empty or blank stream leaves rate as it was, a text that does
// not begin with a number gives 0.
void ReadStoredRate(std::istream& in, float& rate);

// The main window's create event: reads "Saved.dat" of the current directory
// into rate; a file that exists but cannot be opened brings the warning.
// Anything but a regular file counts as no file, and nothing of that name
// (a FIFO, a device) can keep the open or the read waiting.
void LoadSettings(float& rate, UserDialogs& dialogs, FileOps& files = FileOps::Real());

// The main window's close event: replaces "Saved.dat" of the current
// directory with the rate. The new content is written to a temporary file
// beside it, flushed to disk and renamed over the old one, so that a failed or
// interrupted write never leaves a damaged file. A file without write
// permission, a directory of that name, or any failure on the way brings the
// warning and keeps the old content. The new file takes the old one's
// permission bits (no set-id bits). A save also removes the temporary files
// that writers killed in the middle of theirs left behind.
void SaveSettings(float rate, UserDialogs& dialogs, FileOps& files = FileOps::Real());

}  // namespace velmora

#pragma once

#include <string>

namespace velmora {

// The option the menu entry starts the window with: work in the user's
// configuration folder rather than wherever the launcher happens to be, so
// that "Saved.dat" stays in one place of the program's own.
inline constexpr const char* kConfigFolderOption = "--config-dir";

bool AsksForConfigFolder(int argc, char** argv);

// The program's folder in the user's configuration folder:
// $XDG_CONFIG_HOME/velmora, or ~/.config/velmora when XDG_CONFIG_HOME is
// unset, empty or not an absolute path; "" when there is no home folder.
std::string ConfigFolderPath();

// Makes the folder (and the configuration folder above it) if missing, with
// permissions for the user alone, and makes it the current directory. The
// folder (or the target of a symbolic link there) must be a directory of this
// user that nobody else may write, and every folder above it must belong to
// the user or the system and let nobody else rename what is in it (a sticky
// folder such as /tmp does not): otherwise another user could put a
// "Saved.dat" of their choosing there. Nothing is changed in a folder that
// is already there. Returns "" on success, or the reason the current
// directory stayed as it was.
std::string EnterConfigFolder(const std::string& folder);

}  // namespace velmora

#pragma once

#include <string>

namespace velmora::libreoffice {

// Whether the program file was put there by the system's administrator: it
// and every folder above it (symbolic links resolved) belong to root, and
// none is writable by group or others, so no user could have put a program
// of theirs in its place. The same check OpenSSH makes of its key files.
bool InstalledByRoot(const std::string& program);

}  // namespace velmora::libreoffice

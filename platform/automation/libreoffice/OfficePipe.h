#pragma once

#include <string>

namespace velmora::libreoffice {

// The local socket behind a UNO pipe name, where the office's runtime puts it:
// /tmp/OSL_PIPE_<uid>_<name> (/var/tmp when /tmp is not writable).
std::string PipeSocketPath(const std::string& pipeName);

enum class PipeSocketState {
    Absent,
    // A socket of this user that no other user can connect to.
    OwnerOnly,
    // A socket of this user that group or others may connect to.
    OpenToOthers,
    // Anything else: another user's socket, or not a socket at all.
    Foreign,
};

PipeSocketState InspectPipeSocket(const std::string& path);

// Takes the group's and others' access to this user's socket away, whatever
// umask the office that made it runs under. False when the path holds no
// socket of this user.
bool RestrictToOwner(const std::string& path);

}  // namespace velmora::libreoffice

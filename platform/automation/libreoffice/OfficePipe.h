#pragma once

#include "RunningOffice.h"

#include <string>

namespace velmora::libreoffice {

// The local socket behind a UNO pipe name, where the office's runtime puts it:
// /tmp/OSL_PIPE_<uid>_<name> (/var/tmp when /tmp is not writable).
std::string PipeSocketPath(const std::string& pipeName);

// The pipe an office is asked to listen on: one per office process (its pid
// and start time), in the folder of the endpoint's pipe name,
// /tmp/OSL_PIPE_<uid>_<base>-offices/<pid>-<start time>. The office makes
// its socket with its own umask; the folder, which only this user may enter,
// keeps every other user from connecting to it whatever that umask is.
std::string OfficePipeName(const std::string& base, const OfficeProcess& office);

// Makes that folder when it is missing. False unless it is a real folder
// (no symbolic link) of this user that no one else may enter.
bool MakePrivatePipeFolder(const std::string& base);

enum class PipeSocketState {
    Absent,
    // A socket of this user.
    Ours,
    // Anything else: another user's socket, a symbolic link, a file.
    Foreign,
};

PipeSocketState InspectPipeSocket(const std::string& path);

}  // namespace velmora::libreoffice

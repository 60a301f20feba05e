#pragma once

#include "RunningOffice.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::libreoffice {

// The local socket behind a UNO pipe name, where the office's runtime puts it:
// /tmp/OSL_PIPE_<uid>_<name> (/var/tmp when /tmp is not writable). The office
// takes that folder whatever its TMPDIR says, so the name is all we choose.
std::string PipeSocketPath(const std::string& pipeName);

// The folder of this user's office pipes for the base, as a pipe name:
// "<base>.XXXXXX", which puts it at /tmp/OSL_PIPE_<uid>_<base>.XXXXXX.
// Its last six characters are random and it is made with exclusive creation
// (mkdtemp), so no one can make it first: any name of that form that another
// user made, or that is no real folder of ours that only we may enter, is
// passed over. Of several of ours, the first by name is the one; when there
// is none, one is made. Nullopt when none can be made.
std::optional<std::string> PrivatePipeFolder(const std::string& base);

// The pipes an office was asked to listen on, in that folder: one name per
// request, "<folder>/<pid>-<start time>-<random>", so that an office whose
// socket was removed is asked again under a name it does not know yet.
std::string FreshOfficePipeName(const std::string& folder, const OfficeProcess& office);

// The names of the sockets of the office there now.
std::vector<std::string> OfficePipeNames(const std::string& folder, const OfficeProcess& office);

// Removes the sockets there of offices that no longer run.
void RemovePipesOfEndedOffices(const std::string& folder);

enum class PipeSocketState {
    Absent,
    // A socket of this user.
    Ours,
    // Anything else: another user's socket, a symbolic link, a file.
    Foreign,
};

PipeSocketState InspectPipeSocket(const std::string& path);

}  // namespace velmora::libreoffice

#pragma once

#include "platform/files/FileOps.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The temporary file a save of "Saved.dat" writes before it renames it over
// the old one: "Saved.dat.<pid>.<n>.tmp", n counting the process's attempts.
std::string TemporaryFileName(long pid, unsigned attempt);

// The writer's process id when the name is one of those temporary files.
std::optional<long> TemporaryFileWriter(std::string_view name);

// Removes from the current directory the temporary files that writers which
// no longer run left behind (killed in the middle of a save). Only regular
// files of this user are touched; those of a running writer stay.
void RemoveStaleTemporaryFiles(FileOps& files);

}  // namespace velmora

/*
 * Names, creates and cleans up the socket paths on which offices are asked to listen.
 * PrivatePipeFolder finds or makes the user's private folder, and other functions build or list
 * names inside it. A name carries the office's pid and start time, so OfficePipeNames can find one
 * office's sockets by prefix, and RemovePipesOfEndedOffices can parse the name back and ask
 * whether that process still runs. Nothing is cached: the file system holds the state and is read
 * afresh on each call.
 */
#include "OfficePipe.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::libreoffice {

namespace {

constexpr std::string_view kFolderInfix = ".";
constexpr size_t kRandomChars = 6;

std::string SocketFolder()
{
    return access("/tmp", W_OK) == 0 ? "/tmp" : "/var/tmp";
}

std::string SocketPrefix()
{
    return "OSL_PIPE_" + std::to_string(getuid()) + "_";
}

// Matches what mkdtemp puts in place of the X's. The cast is needed because isalnum is undefined
// for negative char values.
bool RandomCharsOnly(std::string_view text)
{
    return text.size() == kRandomChars &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// lstat: a symbolic link is not followed. In the sticky /tmp no other user
// can remove or replace a folder of ours afterwards.
bool PrivateFolderOfOurs(const std::string& path)
{
    // A single group or other permission bit rules the folder out: mode 0700 passes, 0750 does
    // not.
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The names in the folder (no "." or ".."); empty when it cannot be read.
std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

// The pipe name of the first folder of ours of the form the base gives.
std::optional<std::string> FirstPrivateFolder(const std::string& base)
{
    const std::string socketPrefix = SocketPrefix();
    const std::string folderPrefix = base + std::string(kFolderInfix);
    const std::string tmp = SocketFolder();
    std::optional<std::string> first;
    for (const std::string& name : NamesIn(tmp)) {
        if (!name.starts_with(socketPrefix))
            continue;
        const std::string pipeName = name.substr(socketPrefix.size());
        if (!pipeName.starts_with(folderPrefix) ||
            !RandomCharsOnly(std::string_view(pipeName).substr(folderPrefix.size())))
            continue;
        // The smallest name wins whatever order readdir gives, so processes that see the same
        // folders agree on one. Comparing names first spares the lstat for those that could not
        // win.
        if ((!first || pipeName < *first) && PrivateFolderOfOurs(tmp + "/" + name))
            first = pipeName;
    }
    return first;
}

std::string RandomHex(size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    size_t got = 0;
    while (got < bytes) {
        const ssize_t n = getrandom(random.data() + got, bytes - got, 0);
        // An interrupted call is repeated and a short one continues where it stopped. Any other
        // error ends the program rather than give a name made of unfilled zero bytes.
        if (n < 0 && errno != EINTR)
            std::abort();
        got += n > 0 ? static_cast<size_t>(n) : 0;
    }
    std::string text;
    for (unsigned char byte : random) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

std::string OfficePrefix(const OfficeProcess& office)
{
    // The closing dash keeps prefix matches exact: 12-500- does not match a name that begins with
    // 12-5001-.
    return std::to_string(office.pid) + "-" + std::to_string(office.startTime) + "-";
}

// The office of a pipe's name ("<pid>-<start time>-<random>").
std::optional<OfficeProcess> OfficeOfPipe(const std::string& name)
{
    OfficeProcess office;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str(), &end, 10);
    // strtol leaves end at the first character after the number, so 12-500-a1b2c3 gives pid 12
    // here and start time 500 below. A name that does not begin with a number gives 0 and is
    // refused.
    if (pid <= 0 || *end != '-')
        return std::nullopt;
    const char* start = end + 1;
    office.startTime = std::strtoull(start, &end, 10);
    if (end == start || *end != '-')
        return std::nullopt;
    office.pid = static_cast<pid_t>(pid);
    return office;
}

}  // namespace

std::string PipeSocketPath(const std::string& pipeName)
{
    return SocketFolder() + "/" + SocketPrefix() + pipeName;
}

std::optional<std::string> PrivatePipeFolder(const std::string& base)
{
    if (std::optional<std::string> found = FirstPrivateFolder(base))
        return found;
    const std::string pattern = base + std::string(kFolderInfix) + std::string(kRandomChars, 'X');
    std::string path = PipeSocketPath(pattern);
    if (mkdtemp(path.data()) == nullptr)
        return std::nullopt;
    // mkdtemp has written its six characters over the X's in place, so the tail of path, as long
    // as the pattern, is the new pipe name.
    const std::string made = path.substr(path.size() - pattern.size());
    // Another process of ours may have made one at the same moment: all of
    // them settle on the first, and the others go again while still empty.
    std::optional<std::string> first = FirstPrivateFolder(base);
    // The scan finds nothing when the socket folder cannot be listed; the folder just made then
    // serves.
    if (!first)
        return made;
    // rmdir removes only an empty folder, so one that already holds a socket stays.
    if (*first != made)
        rmdir(path.c_str());
    return first;
}

std::string FreshOfficePipeName(const std::string& folder, const OfficeProcess& office)
{
    return folder + "/" + OfficePrefix(office) + RandomHex(3);
}

std::vector<std::string> OfficePipeNames(const std::string& folder, const OfficeProcess& office)
{
    std::vector<std::string> pipes;
    const std::string prefix = OfficePrefix(office);
    for (const std::string& name : NamesIn(PipeSocketPath(folder))) {
        if (name.starts_with(prefix))
            pipes.push_back(folder + "/" + name);
    }
    return pipes;
}

void RemovePipesOfEndedOffices(const std::string& folder)
{
    const std::string path = PipeSocketPath(folder);
    for (const std::string& name : NamesIn(path)) {
        const std::optional<OfficeProcess> office = OfficeOfPipe(name);
        // A name that does not parse, a live office's socket and anything that is not a socket of
        // this user are all left in place.
        if (office && !StillRunning(*office) && InspectPipeSocket(path + "/" + name) == PipeSocketState::Ours)
            unlink((path + "/" + name).c_str());
    }
}

PipeSocketState InspectPipeSocket(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return PipeSocketState::Absent;
    return S_ISSOCK(info.st_mode) && info.st_uid == getuid() ? PipeSocketState::Ours : PipeSocketState::Foreign;
}

}  // namespace velmora::libreoffice

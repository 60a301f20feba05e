#include "ConfigFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace velmora {
namespace {

constexpr const char* kWritableByOthers = "каталог, в который могут писать другие пользователи";

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        return user->pw_dir;
    return "";
}

// mkdir -p, each new folder for the user alone.
bool MakeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

std::string Failure(const std::string& path, const char* why)
{
    return path + ": " + why;
}

// The path with every symbolic link replaced by its target: what is checked
// is what is entered.
std::string RealPath(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

// Another user may write into a folder that gives the write right to its
// group or to everyone. In a sticky one (/tmp) they still cannot rename or
// remove what is ours.
bool OthersMayReplaceEntries(const struct stat& info)
{
    return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0;
}

// Every folder above: owned by the user or by the system, and nobody else may
// rename the folders below it. Returns "" or the reason.
std::string CheckFoldersAbove(const std::string& real)
{
    for (std::string above = real; above != "/";) {
        const size_t slash = above.rfind('/');
        above = slash == 0 ? std::string("/") : above.substr(0, slash);
        struct stat info {};
        if (stat(above.c_str(), &info) != 0)
            return Failure(above, std::strerror(errno));
        if (info.st_uid != getuid() && info.st_uid != 0)
            return Failure(above, "каталог другого пользователя");
        if (OthersMayReplaceEntries(info))
            return Failure(above, kWritableByOthers);
    }
    return "";
}

// The folder itself: a directory of the user's that only the user may write.
std::string CheckFolder(const std::string& shown, const struct stat& info)
{
    if (!S_ISDIR(info.st_mode))
        return Failure(shown, "не каталог");
    if (info.st_uid != getuid())
        return Failure(shown, "каталог другого пользователя");
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return Failure(shown, kWritableByOthers);
    return "";
}

}  // namespace

bool AsksForConfigFolder(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == kConfigFolderOption)
            return true;
    return false;
}

std::string ConfigFolderPath()
{
    std::string base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
        base = config;
    } else {
        const std::string home = HomeFolder();
        if (home.empty())
            return "";
        base = home + (home.ends_with('/') ? "" : "/") + ".config";
    }
    while (base.size() > 1 && base.ends_with('/'))
        base.pop_back();
    return base + "/velmora";
}

std::string EnterConfigFolder(const std::string& folder)
{
    if (folder.empty())
        return "нет домашнего каталога";
    if (!MakeFolders(folder))
        return Failure(folder, std::strerror(errno));
    const std::string real = RealPath(folder);
    if (real.empty())
        return Failure(folder, std::strerror(errno));
    const std::string shown = real == folder ? folder : folder + " -> " + real;
    // The folder checked is the one entered, even if a name above it changed
    // in between: it is opened once and entered by its descriptor.
    const int opened = open(real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return Failure(shown, errno == ENOTDIR || errno == ELOOP ? "не каталог" : std::strerror(errno));
    struct stat info {};
    std::string problem = fstat(opened, &info) == 0 ? CheckFolder(shown, info) : Failure(shown, std::strerror(errno));
    if (problem.empty())
        problem = CheckFoldersAbove(real);
    if (problem.empty() && fchdir(opened) != 0)
        problem = Failure(shown, std::strerror(errno));
    close(opened);
    return problem;
}

}  // namespace velmora

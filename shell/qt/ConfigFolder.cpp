/*
 * Works out the user's configuration folder, creates it and makes it the current directory, so
 * that relative file names resolve there from then on. Failures travel as text: an empty path
 * means no home was found, while an empty result of EnterConfigFolder means success.
 */
#include "ConfigFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace velmora {
namespace {

std::string HomeFolder()
{
    // Only an absolute path is accepted; an unset, empty or relative HOME falls through to the
    // user database.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        return user->pw_dir;
    return "";
}

// mkdir -p, each new folder for the user alone.
bool MakeFolders(const std::string& path)
{
    // The search starts at 1 to skip the root slash. For "/home/a/.config" the loop makes "/home",
    // "/home/a" and then, with slash at npos, the whole path.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        // EEXIST is also reported when the name belongs to a plain file, which is why
        // EnterConfigFolder checks for a directory afterwards.
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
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
        return folder + ": " + std::strerror(errno);
    struct stat info {};
    // stat follows symbolic links, so a linked folder is judged by the type and owner of its
    // target.
    if (stat(folder.c_str(), &info) != 0)
        return folder + ": " + std::strerror(errno);
    if (!S_ISDIR(info.st_mode))
        return folder + ": не каталог";
    if (info.st_uid != getuid())
        return folder + ": каталог другого пользователя";
    if (chdir(folder.c_str()) != 0)
        return folder + ": " + std::strerror(errno);
    return "";
}

}  // namespace velmora

#include "TemporaryFiles.h"
#include "SettingsFile.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace velmora {
namespace {

constexpr std::string_view kSuffix = ".tmp";

// A decimal number without sign or leading zero, up to the separator.
std::optional<unsigned long> TakeNumber(std::string_view& text, char separator)
{
    const size_t end = text.find(separator);
    if (end == std::string_view::npos || end == 0 || text[0] == '0')
        return std::nullopt;
    unsigned long value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + end, value);
    if (error != std::errc() || ptr != text.data() + end)
        return std::nullopt;
    text.remove_prefix(end);
    return value;
}

bool IsOwnRegularFile(FileOps& files, const std::string& name)
{
    struct stat info;
    return files.Lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && FileOps::OwnedByThisUser(info);
}

}  // namespace

std::string TemporaryFileName(long pid, unsigned attempt)
{
    return std::string(kSettingsFileName) + "." + std::to_string(pid) + "." + std::to_string(attempt) +
           std::string(kSuffix);
}

std::optional<long> TemporaryFileWriter(std::string_view name)
{
    const std::string_view prefix = kSettingsFileName;
    if (!name.starts_with(prefix) || !name.substr(prefix.size()).starts_with('.'))
        return std::nullopt;
    name.remove_prefix(prefix.size() + 1);
    const auto pid = TakeNumber(name, '.');
    if (!pid || *pid > 0x7fffffffUL)
        return std::nullopt;
    name.remove_prefix(1);
    if (name.starts_with("0.")) {
        name.remove_prefix(1);
    } else if (!TakeNumber(name, '.')) {
        return std::nullopt;
    }
    if (name != kSuffix)
        return std::nullopt;
    return static_cast<long>(*pid);
}

void RemoveStaleTemporaryFiles(FileOps& files)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(".", error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        const auto writer = TemporaryFileWriter(name);
        if (writer && !files.ProcessRuns(*writer) && IsOwnRegularFile(files, name))
            files.Unlink(name.c_str());
    }
}

}  // namespace velmora

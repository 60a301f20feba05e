#include "SettingsFile.h"
#include "TemporaryFiles.h"

#include "platform/runtime/CLocale.h"
#include "texts/SettingsTexts.h"
#include "texts/WarningTexts.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <istream>
#include <sstream>

namespace velmora {
namespace {

constexpr size_t kMostBytesRead = 1 << 20;
constexpr int kTemporaryNameAttempts = 100;

bool IsStreamSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

// The longest number at the front of the stream, as the C library would read
// a float: sign, digits, a full stop with digits, an exponent only when a
// digit follows it. Empty when no digit can be read.
std::string TakeNumberText(std::istream& in)
{
    std::string text;
    auto takeDigits = [&] {
        bool any = false;
        while (IsDigit(in.peek())) {
            text += static_cast<char>(in.get());
            any = true;
        }
        return any;
    };
    if (in.peek() == '+' || in.peek() == '-')
        text += static_cast<char>(in.get());
    bool digits = takeDigits();
    if (in.peek() == '.') {
        text += static_cast<char>(in.get());
        digits = takeDigits() || digits;
    }
    if (!digits)
        return {};
    if (in.peek() == 'e' || in.peek() == 'E') {
        std::string exponent(1, static_cast<char>(in.get()));
        if (in.peek() == '+' || in.peek() == '-')
            exponent += static_cast<char>(in.get());
        if (IsDigit(in.peek())) {
            text += exponent;
            takeDigits();
        }
    }
    return text;
}

void WarnUser(UserDialogs& dialogs, const char* message)
{
    dialogs.ShowMessage(message, kWarningCaption, MessageIcon::Warning);
}

std::string ReadAtMost(FileOps& files, int fd, size_t limit)
{
    std::string content;
    char buffer[4096];
    while (content.size() < limit) {
        const ssize_t got = files.Read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        content.append(buffer, static_cast<size_t>(got));
    }
    return content;
}

bool WriteAll(FileOps& files, int fd, const std::string& content)
{
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t put = files.Write(fd, content.data() + written, content.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += static_cast<size_t>(put);
    }
    return true;
}

// May the file be replaced? A missing file may be created; an existing one
// must be a regular file that we may write and that is not marked read-only
// (root may write anything, but a file with no write bits was meant to stay).
bool MayReplace(FileOps& files, mode_t& mode)
{
    struct stat info;
    if (files.Stat(kSettingsFileName, &info) != 0)
        return errno == ENOENT;
    if (!S_ISREG(info.st_mode) || (info.st_mode & 0222) == 0)
        return false;
    if (files.Access(kSettingsFileName, FileOps::kWriteAccess) != 0)
        return false;
    mode = info.st_mode & 0777;  // no set-id or sticky bit passes to the new file
    return true;
}

int CreateTemporary(FileOps& files, std::string& name)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        name = TemporaryFileName(FileOps::ThisProcessId(), counter++);
        const int fd = files.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool ReplaceSettingsFile(FileOps& files, const std::string& content)
{
    mode_t mode = 0;
    if (!MayReplace(files, mode))
        return false;
    std::string temporary;
    const int fd = CreateTemporary(files, temporary);
    if (fd < 0)
        return false;
    bool ok = (mode == 0 || files.Fchmod(fd, mode) == 0) && WriteAll(files, fd, content) && files.Fsync(fd) == 0;
    ok = files.Close(fd) == 0 && ok;
    ok = ok && files.Rename(temporary.c_str(), kSettingsFileName) == 0;
    if (!ok) {
        files.Unlink(temporary.c_str());
        return false;
    }
    files.SyncDirectory(".");
    RemoveStaleTemporaryFiles(files);
    return true;
}

// Whether the settings file that could not be opened is a regular file: only
// then is the failure worth a warning (a socket of that name, say, is no file).
bool IsRegularFile(FileOps& files)
{
    struct stat info;
    return files.Stat(kSettingsFileName, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string FormatStoredRate(float rate)
{
    if (rate == 0.0f)
        return "0";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(rate),
                                      std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

void ReadStoredRate(std::istream& in, float& rate)
{
    while (IsStreamSpace(in.peek()))
        in.get();
    if (in.peek() == std::char_traits<char>::eof())
        return;
    const std::string text = TakeNumberText(in);
    if (text.empty()) {
        rate = 0.0f;
        return;
    }
    errno = 0;
    const float value = StrToFloatInC(text);
    if (errno == ERANGE && std::isinf(value))
        rate = value > 0 ? FLT_MAX : -FLT_MAX;  // a stream stores the largest float on overflow
    else
        rate = value;
}

void LoadSettings(float& rate, UserDialogs& dialogs, FileOps& files)
{
    // Opened once and checked on the descriptor: what is read is what was checked.
    const int fd = files.Open(kSettingsFileName, O_RDONLY | FileOps::kOpenWithoutWaiting, 0);
    if (fd < 0) {
        if (errno != ENOENT && IsRegularFile(files))
            WarnUser(dialogs, kCannotOpenForLoadMessage);
        return;
    }
    struct stat info;
    if (files.Fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        files.Close(fd);
        return;
    }
    std::istringstream content(ReadAtMost(files, fd, kMostBytesRead));
    files.Close(fd);
    ReadStoredRate(content, rate);
}

void SaveSettings(float rate, UserDialogs& dialogs, FileOps& files)
{
    if (!ReplaceSettingsFile(files, FormatStoredRate(rate)))
        WarnUser(dialogs, kCannotCreateForSaveMessage);
}

}  // namespace velmora

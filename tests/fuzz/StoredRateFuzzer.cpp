// "Saved.dat": the reader against the C library's float reading, the reader
// behind the file calls with reads cut anywhere, and the writer's format
// against printf's "%.6g", which must read back to a rate that is written the
// same again.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "settings/SettingsFile.h"
#include "settings/StoredRateText.h"
#include "tests/support/ScriptedDialogs.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

using namespace velmora;
using namespace velmora::fuzz;

namespace {

// Not zero, so a rate the reader left alone can be told from one it set to 0.
constexpr float kRateBefore = 18.5f;

std::string Shown(std::string_view content)
{
    std::string shown = "content \"";
    for (unsigned char c : content) {
        // The backslash is escaped as well, so a shown "\x41" cannot be mistaken for four
        // characters of the content.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    return shown + "\"";
}

std::string Shown(float rate)
{
    char buffer[48];
    // Nine significant digits tell any two floats apart.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(rate));
    return buffer;
}

bool SameFloat(float a, float b)
{
    // Comparing bytes tells -0 from 0, which == would not.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What a float extraction leaves: the C library reads the longest number at
// the front once the characters that may belong to a decimal number are cut
// off (no hexadecimal, infinity or NaN); no number gives 0, an overflow the
// largest float.
float ExpectedRate(std::string_view content)
{
    size_t start = 0;
    // strchr also finds the terminating NUL of its set, so a NUL byte in the content has to be
    // ruled out separately.
    while (start < content.size() && std::strchr(" \t\n\v\f\r", content[start]) != nullptr && content[start] != '\0')
        ++start;
    // With nothing but blanks there is no extraction, and the rate keeps its old value.
    if (start == content.size())
        return kRateBefore;
    size_t end = start;
    // For "0x10" the cut stops at the x, so strtof sees "0" and cannot read a hexadecimal number.
    while (end < content.size() && content[end] != '\0' && std::strchr("0123456789+-.eE", content[end]) != nullptr)
        ++end;
    const std::string number(content.substr(start, end - start));
    char* stop = nullptr;
    errno = 0;
    const float value = std::strtof(number.c_str(), &stop);
    // Reached by "abc", where the cut leaves an empty string, and by "-", where strtof finds no
    // digits.
    if (stop == number.c_str())
        return 0.0f;
    // ERANGE can also mean underflow; that value, a denormal or a zero, is returned as it is.
    if (errno == ERANGE && std::isinf(value))
        return std::copysign(FLT_MAX, value);
    return value;
}

// The settings file behind the file calls, read back in chunks of the sizes
// the pattern gives, with interrupted reads among them.
class ChunkedFile : public FileOps {
public:
    ChunkedFile(std::string_view content, uint8_t pattern) : m_content(content), m_pattern(pattern) {}

    int Stat(const char*, struct stat* info) override { return Describe(info); }
    int Fstat(int fd, struct stat* info) override
    {
        FUZZ_CHECK(fd == kFd && m_open, "fstat of a file that is not open");
        return Describe(info);
    }
    // A second open before the close fails.
    int Open(const char*, int, mode_t) override { return m_open ? -1 : (m_open = true, kFd); }
    ssize_t Read(int fd, void* buffer, size_t size) override
    {
        FUZZ_CHECK(fd == kFd && m_open, "read from a file that is not open");
        ++m_calls;
        // With the top bit of the pattern set every third call is interrupted. It moves no bytes
        // and leaves the offset alone, so the reader has to try again to get the whole content.
        if ((m_pattern & 0x80) != 0 && m_calls % 3 == 0) {
            errno = EINTR;
            return -1;
        }
        // The modulo applies before the 1 is added, so a chunk is 1 to 97 bytes and a return of 0
        // is kept for the end of the content. Pattern 5 gives limits of 6, 11 and 16 bytes on the
        // first three calls; pattern 0 gives one byte each time.
        const size_t chunk = 1 + (m_pattern & 0x7f) * m_calls % 97;
        const size_t n = std::min({size, chunk, m_content.size() - m_offset});
        std::memcpy(buffer, m_content.data() + m_offset, n);
        m_offset += n;
        return static_cast<ssize_t>(n);
    }
    int Close(int fd) override
    {
        FUZZ_CHECK(fd == kFd && m_open, "closed a file that is not open");
        m_open = false;
        return 0;
    }

    bool IsOpen() const { return m_open; }

private:
    static constexpr int kFd = 7;

    int Describe(struct stat* info) const
    {
        std::memset(info, 0, sizeof *info);
        // Describes a regular file with the size of the whole content, however small the chunks
        // that Read hands out.
        info->st_mode = S_IFREG | 0644;
        info->st_size = static_cast<off_t>(m_content.size());
        return 0;
    }

    std::string_view m_content;
    uint8_t m_pattern;
    size_t m_offset = 0;
    size_t m_calls = 0;
    bool m_open = false;
};

void CheckReading(std::string_view content, uint8_t pattern)
{
    const float expected = ExpectedRate(content);
    float rate = kRateBefore;
    // The same content goes through the stream reader and the file loader, both held to one
    // expected rate; if only the second fails, the loading around the reader is the place to look.
    std::istringstream in{std::string(content)};
    ReadStoredRate(in, rate);
    FUZZ_CHECK(SameFloat(rate, expected),
               Shown(content) + " read as " + Shown(rate) + ", expected " + Shown(expected));

    ChunkedFile file(content, pattern);
    testing::ScriptedDialogs dialogs;
    float loaded = kRateBefore;
    LoadSettings(loaded, dialogs, file);
    FUZZ_CHECK(dialogs.messages.empty(),
               "a readable file brought the warning \"" + dialogs.messages.front().text + "\"");
    // The close is checked after loading because Close itself can only notice a wrong call, not a
    // missing one.
    FUZZ_CHECK(!file.IsOpen(), Shown(content) + ": the file was left open");
    FUZZ_CHECK(SameFloat(loaded, expected), Shown(content) + " loaded in chunks as " + Shown(loaded));
}

void CheckWriting(float rate)
{
    if (!std::isfinite(rate))
        return;
    const std::string written = FormatStoredRate(rate);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.6g", static_cast<double>(rate));
    // For -0 printf gives "-0", while the writer may also give a plain "0".
    FUZZ_CHECK(written == expected || (rate == 0 && written == "0"),
               Shown(rate) + " written as \"" + written + "\", expected \"" + expected + "\"");
    float reread = kRateBefore;
    std::istringstream in(written);
    ReadStoredRate(in, reread);
    // Six digits do not hold every float, so the texts are compared: 18.123456 is written
    // "18.1235", and the float read from that must be written "18.1235" again.
    FUZZ_CHECK(FormatStoredRate(reread) == written,
               Shown(rate) + " written as \"" + written + "\" reads back as " + Shown(reread) +
                   ", which is written differently: the file would change at every close");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    // The input is laid out as four bytes of rate, one of pattern, then the content. Each take
    // moves the front on, so changing the order changes what stored inputs mean.
    CheckWriting(input.TakeFloatBits());
    // Taken in a statement of its own, because the order in which call arguments are evaluated is
    // not fixed.
    const uint8_t pattern = input.TakeByte();
    CheckReading(input.TakeRest(), pattern);
    return 0;
}

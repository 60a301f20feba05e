#include "LineReader.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace velmora {
namespace {

constexpr size_t kChunkSize = 1 << 16;

// One read of what the stream has: the bytes read (0 at the end), or -1 on an
// error. idle tells that no more input was waiting after it.
long ReadSome(std::FILE* in, char* buffer, size_t size, bool& idle)
{
    const int fd = fileno(in);
    if (fd < 0) {
        // A stream without a descriptor (in memory) has all its input at hand.
        const size_t got = std::fread(buffer, 1, size, in);
        idle = got < size;
        return std::ferror(in) ? -1 : static_cast<long>(got);
    }
#ifdef _WIN32
    const int got = ::_read(fd, buffer, static_cast<unsigned>(size));
    idle = got >= 0 && static_cast<size_t>(got) < size;
    return got;
#else
    ssize_t got;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return -1;
    // A pipe or a terminal gives less than asked when no more was there; a
    // full piece may have more behind it.
    idle = static_cast<size_t>(got) < size;
    if (!idle) {
        pollfd waiting{fd, POLLIN, 0};
        idle = ::poll(&waiting, 1, 0) == 0;
    }
    return static_cast<long>(got);
#endif
}

// Gathers the bytes of the current line, keeping one more than the longest
// length so that a carriage return before the line end can still be dropped.
class LineBuffer {
public:
    explicit LineBuffer(size_t longestLine) : m_longest(longestLine) {}

    void Append(std::string_view piece)
    {
        m_pending = true;
        const size_t room = m_longest + 1 - std::min(m_line.size(), m_longest + 1);
        if (piece.size() > room)
            m_overflowed = true;
        m_line.append(piece.substr(0, room));
    }

    bool Pending() const { return m_pending; }

    void HandTo(LineSink& sink)
    {
        if (!m_overflowed && !m_line.empty() && m_line.back() == '\r')
            m_line.pop_back();
        const bool overlong = m_overflowed || m_line.size() > m_longest;
        std::string_view line = m_line;
        sink.Line(line.substr(0, std::min(line.size(), m_longest)), overlong);
        m_line.clear();
        m_pending = false;
        m_overflowed = false;
    }

private:
    size_t m_longest;
    std::string m_line;
    bool m_pending = false;
    bool m_overflowed = false;
};

}  // namespace

ReadOutcome ReadLines(std::FILE* in, size_t longestLine, LineSink& sink)
{
    std::vector<char> chunk(kChunkSize);
    LineBuffer line(longestLine);
    while (sink.WantsMore()) {
        bool idle = false;
        const long got = ReadSome(in, chunk.data(), chunk.size(), idle);
        if (got < 0)
            return ReadOutcome::ReadError;
        if (got == 0)
            break;
        std::string_view data(chunk.data(), static_cast<size_t>(got));
        while (!data.empty() && sink.WantsMore()) {
            const size_t end = data.find('\n');
            line.Append(data.substr(0, end));
            if (end == std::string_view::npos)
                break;
            data.remove_prefix(end + 1);
            line.HandTo(sink);
        }
        if (idle)
            sink.InputIdle();
    }
    if (!sink.WantsMore())
        return ReadOutcome::Stopped;
    if (line.Pending())
        line.HandTo(sink);
    return sink.WantsMore() ? ReadOutcome::Ended : ReadOutcome::Stopped;
}

}  // namespace velmora

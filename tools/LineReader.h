#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace velmora {

// What ReadLines hands each line to, and asks whether to go on.
class LineSink {
public:
    virtual ~LineSink() = default;
    // One line without its line end; a carriage return before the line end is
    // dropped. overlong: the line had more than the longest length, and only
    // its first bytes are given.
    virtual void Line(std::string_view line, bool overlong) = 0;
    // All the input that was waiting has been handed on: what was produced for
    // it should reach its reader now.
    virtual void InputIdle() = 0;
    // False once the sink cannot go on (its output failed).
    virtual bool WantsMore() const = 0;
};

enum class ReadOutcome { Ended, ReadError, Stopped };

// Reads the stream to its end and hands it on line by line; a last line
// without a line end counts too. No more than longestLine bytes of a line are
// held, whatever its length. A stream with a descriptor is read through the
// descriptor, in pieces of what is there, so that lines typed on a terminal or
// written into a pipe come out as they arrive.
ReadOutcome ReadLines(std::FILE* in, size_t longestLine, LineSink& sink);

}  // namespace velmora

#pragma once

#include <iosfwd>
#include <string>

namespace velmora {

// The rate as text in "Saved.dat", the same whatever the process's locale.

// The rate as the file holds it: six significant digits, a full stop, no
// line end ("18", "18.5", "1.23457e+06").
std::string FormatStoredRate(float rate);

// Reads one number the way a stream extraction of a float does: an empty or
// blank stream leaves rate as it was, a text that does not begin with a
// number gives 0.
void ReadStoredRate(std::istream& in, float& rate);

}  // namespace velmora

#pragma once

#include <exception>

namespace velmora {

// Runs body, then closing: also when an error leaves body, which then
// travels on after closing.
template <typename Body, typename Closing>
void RunGuarded(Body&& body, Closing&& closing)
{
    try {
        body();
    } catch (...) {
        closing();
        throw;
    }
    closing();
}

}  // namespace velmora

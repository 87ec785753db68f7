#pragma once

// For the probes that run the program until memory runs out: this file's operator new[], linked
// into a probe, refuses every array from a size of the test's choosing with std::bad_alloc, as
// exhausted memory would. Texts live in arrays; the toolkits' own buffers, which are not ready
// for a failure in the middle of an event, do not.

#include <cstddef>

namespace refused_memory {

// From now on every array of `bytes` bytes or more is refused. Called once, before the first
// window.
void refuseFrom(std::size_t bytes) noexcept;

}  // namespace refused_memory

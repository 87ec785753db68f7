#pragma once

// Calls a function on the stack that 32-bit Windows may give a callback: the stack pointer 0, 4, 8
// or 12 bytes past a 16-byte boundary at the call instruction, where GCC's own calls leave it on
// the boundary. For 32-bit x86 builds only.

#include <cstdint>

namespace stack_alignment {

namespace detail {

// Calls call(context, stackAtCall) with the stack pointer `offset` bytes past a 16-byte boundary
// (offset is taken modulo 16, rounded down to a multiple of 4); stackAtCall is that pointer.
extern "C" void callWithStackOffBy(std::uint32_t offset, void (*call)(void*, std::uintptr_t),
                                   void* context) asm("morse_test_call_with_stack_off_by");

}  // namespace detail

// Runs work() with the stack `offset` bytes off 16 at the call and returns the stack pointer
// there, so that a test can check that the stack was what it asked for. work must not throw:
// the trampoline has no unwind information.
template <class Work>
[[nodiscard]] std::uintptr_t callWithStackOffBy(std::uint32_t offset, Work& work) {
    struct Call {
        Work& work;
        std::uintptr_t stackAtCall;
    };
    Call call{work, 0};
    detail::callWithStackOffBy(
        offset,
        [](void* context, std::uintptr_t stackAtCall) {
            Call& called = *static_cast<Call*>(context);
            called.stackAtCall = stackAtCall;
            called.work();
        },
        &call);
    return call.stackAtCall;
}

}  // namespace stack_alignment

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

namespace text {

// Running out of memory while a text or an array is built is fatal for the whole program. The
// byte-text library does not know how the program reports it: every program that links the
// library defines this function (the desktop program shows its fatal-error box, test and
// benchmark programs link text::abort_on_exhaustion or their own). It must not return.
[[noreturn]] void reportTextAllocationFailure(std::size_t requestedBytes);

// Lengths and positions are 32-bit signed integers, so no text may grow beyond this; asking for
// more counts as running out of memory.
inline constexpr std::size_t maxTextLength = std::numeric_limits<std::int32_t>::max();

// Uninitialised storage for `count` bytes (count >= 1) of a text, or the failure report.
[[nodiscard]] std::unique_ptr<char[]> allocateTextBytes(std::size_t count);

// Whether storage reserved for more bytes than a text turns out to hold costs memory only for
// the pages written into: so on Linux, which backs a page on its first touch and can be told to
// drop the pages after the text's end. Elsewhere a reservation may be charged in full.
#if defined(__linux__)
inline constexpr bool unwrittenReservationIsFree = true;
#else
inline constexpr bool unwrittenReservationIsFree = false;
#endif

// Which pages a large reservation is backed by. Huge pages cost far fewer first-touch faults, but
// each is backed whole on its first touch, so a text that ends early in one holds up to a huge
// page more than it needs: usual pages for texts that may fill only a little of their reservation.
enum class ReservedPages { hugeWhereLarge, usual };

// Uninitialised storage for up to `upperBound` bytes (1 to maxTextLength), or null where the
// system refuses it: a reservation can be far larger than the text, so failing to get one is not
// yet running out of memory.
[[nodiscard]] std::unique_ptr<char[]> reserveTextBytes(
    std::size_t upperBound, ReservedPages pages = ReservedPages::hugeWhereLarge) noexcept;

// Gives the pages of a reservation that lie wholly after its first `written` bytes back to the
// system, so that only the text stays resident; where that cannot be done, nothing happens.
void releaseUnwrittenPages(char* bytes, std::size_t written, std::size_t upperBound) noexcept;

// Routes an exhausted standard container (the elements of a TextArray) to the same report.
template <class T>
class TextAllocator {
public:
    using value_type = T;

    TextAllocator() noexcept = default;
    template <class U>
    TextAllocator(const TextAllocator<U>& /*other*/) noexcept {}  // NOLINT: rebinding

    [[nodiscard]] T* allocate(std::size_t count) {
        try {
            return std::allocator<T>{}.allocate(count);
        } catch (const std::bad_alloc&) {
            reportTextAllocationFailure(count * sizeof(T));
        } catch (const std::length_error&) {
            reportTextAllocationFailure(count * sizeof(T));
        }
    }
    void deallocate(T* pointer, std::size_t count) noexcept {
        std::allocator<T>{}.deallocate(pointer, count);
    }

    template <class U>
    friend bool operator==(const TextAllocator&, const TextAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace text

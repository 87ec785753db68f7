#include "text/text_memory.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace text {
namespace {

#if defined(__linux__)

inline constexpr std::size_t hugePageSize = std::size_t{2} << 20;

// Below this, a result stays on pages of the usual size: a huge page is cleared whole on its first
// touch, which only pays off when most of it is written.
inline constexpr std::size_t hugePagesFrom = 4 * hugePageSize;

[[nodiscard]] std::uintptr_t roundUp(std::uintptr_t address, std::size_t step) noexcept {
    return (address + step - 1) / step * step;
}

[[nodiscard]] std::uintptr_t roundDown(std::uintptr_t address, std::size_t step) noexcept {
    return address / step * step;
}

// Fresh storage of tens of MiB costs about as much in first-touch page faults as the translation
// that fills it; on huge pages there are 512 times fewer of them. Only the huge pages that lie
// wholly inside the storage are asked for, and the kernel may still say no, which costs nothing.
void preferHugePages(char* bytes, std::size_t count) noexcept {
    if (count < hugePagesFrom) {
        return;
    }
    const auto first = roundUp(reinterpret_cast<std::uintptr_t>(bytes), hugePageSize);
    const auto last = roundDown(reinterpret_cast<std::uintptr_t>(bytes) + count, hugePageSize);
    if (first < last) {
        (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
}

// Storage that stays on pages of the usual size, even where the system backs large storage with
// huge pages unasked. Only the pages that lie wholly inside it are marked: a huge page never fits
// in what is left at either end.
void avoidHugePages(char* bytes, std::size_t count) noexcept {
    if (count < hugePageSize) {
        return;
    }
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto first = roundUp(reinterpret_cast<std::uintptr_t>(bytes), pageSize);
    const auto last = roundDown(reinterpret_cast<std::uintptr_t>(bytes) + count, pageSize);
    (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_NOHUGEPAGE);
}

#else

void preferHugePages(char* /*bytes*/, std::size_t /*count*/) noexcept {}
void avoidHugePages(char* /*bytes*/, std::size_t /*count*/) noexcept {}

#endif

}  // namespace

std::unique_ptr<char[]> allocateTextBytes(std::size_t count) {
    if (count > maxTextLength) {
        reportTextAllocationFailure(count);
    }
    try {
        auto bytes = std::make_unique_for_overwrite<char[]>(count);
        preferHugePages(bytes.get(), count);
        return bytes;
    } catch (const std::bad_alloc&) {
        reportTextAllocationFailure(count);
    }
}

std::unique_ptr<char[]> reserveTextBytes(std::size_t upperBound, ReservedPages pages) noexcept {
    try {
        auto bytes = std::make_unique_for_overwrite<char[]>(upperBound);
        if (pages == ReservedPages::hugeWhereLarge) {
            preferHugePages(bytes.get(), upperBound);
        } else {
            avoidHugePages(bytes.get(), upperBound);
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void releaseUnwrittenPages(char* bytes, std::size_t written, std::size_t upperBound) noexcept {
#if defined(__linux__)
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto first = roundUp(reinterpret_cast<std::uintptr_t>(bytes) + written, pageSize);
    const auto last = roundDown(reinterpret_cast<std::uintptr_t>(bytes) + upperBound, pageSize);
    if (first < last) {
        // The pages stay part of the storage, and read as zeros should they be touched again.
        (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
#else
    (void)bytes;
    (void)written;
    (void)upperBound;
#endif
}

}  // namespace text

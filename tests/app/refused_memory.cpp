#include "tests/app/refused_memory.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Set once before the first window exists and never changed after.
std::size_t refusedFrom = SIZE_MAX;

[[nodiscard]] void* allocate(std::size_t size) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

namespace refused_memory {

void refuseFrom(std::size_t bytes) noexcept {
    refusedFrom = bytes;
}

}  // namespace refused_memory

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    if (size >= refusedFrom) {
        throw std::bad_alloc();
    }
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

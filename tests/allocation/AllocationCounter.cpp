#include "tests/allocation/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// This program replaces the global allocation functions so that a test can count
// what a piece of code allocates; the other test programs keep the library's own.
namespace {

std::atomic<std::size_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace test {

std::size_t AllocationsSoFar() { return allocations.load(std::memory_order_relaxed); }

}  // namespace test

// Counts the allocations of global operator new while `countAllocations`
// is on, for the tests that show a path allocates nothing. Included by one
// source file of a test program: it replaces the global operator new and
// delete of that program.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
bool countAllocations = false;
size_t allocations = 0;
}  // namespace

// The replacements pair malloc with free; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  if (countAllocations) ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (countAllocations) ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

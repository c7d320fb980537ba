#pragma once

#include <cstddef>

namespace test {

// Every call of the global operator new in this test program, counted from its start.
std::size_t AllocationsSoFar();

}  // namespace test

// Counts the heap allocations of the bench process: the bench replaces the
// global operator new (in alloc_counter.cpp, linked into quorbel-bench alone),
// and every form of it adds one to a process-wide counter.
#pragma once

#include <cstdint>

namespace quorbel::bench {

/// Calls of any operator new since the process started, on every thread.
uint64_t Allocations();

}  // namespace quorbel::bench

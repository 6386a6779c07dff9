// Counts the heap allocations of the bench process: the bench replaces the
// global operator new (in alloc_counter.cpp, linked into quorbel-bench alone),
// and every form of it adds one to a process-wide counter.
//
// For finding who allocates, the counter can also record the call stack of
// each allocation while tracing is on (up to a fixed number of them, with no
// allocation of its own), and write the stacks out, the most frequent first.
#pragma once

#include <cstdint>
#include <string>

namespace quorbel::bench {

/// Calls of any operator new since the process started, on every thread.
uint64_t Allocations();

/// Starts (true) or stops recording the call stacks of allocations.
void TraceAllocations(bool on);
/// Writes the stacks recorded since the last write to `path`, one line each:
/// how often it was seen, then its return addresses as offsets into the program
/// (for `llvm-symbolizer --obj=PROGRAM`), innermost first; then forgets them.
/// False when the file cannot be written.
bool WriteAllocationTraces(const std::string& path);

}  // namespace quorbel::bench

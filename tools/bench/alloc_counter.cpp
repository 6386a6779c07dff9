/*
 * Replaces the program's global operator new and delete so that heap use can be counted and
 * traced. Each replaced new adds one to an atomic counter, offers its call stack to Record, and
 * then takes memory from malloc or aligned_alloc, which is why every delete can be a plain free.
 * While tracing is on, Record claims slots in a fixed table shared by all threads.
 * WriteAllocationTraces pauses the tracing, merges equal stacks, writes them by frequency and
 * empties the table.
 */
#include "tools/bench/alloc_counter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

#include <execinfo.h>
#include <link.h>

namespace {

// Constant-initialised, so it is ready for allocations made by other static initialisers. Relaxed
// order is enough because no other data hangs on its value.
std::atomic<uint64_t> allocations{0};

// Tracing: a fixed table of stacks, filled without allocating.
constexpr int kTraceDepth = 14;
constexpr size_t kMaxTraces = 1 << 16;
struct Trace {
  std::array<void*, kTraceDepth> frames;
  int depth;
};
// Static storage keeps recording off the heap; on a 64-bit platform it takes 120 bytes × 65,536,
// about 7.5 MiB.
Trace traces[kMaxTraces];
// Goes on rising once the table is full, so readers must clamp it: after 70,000 traced
// allocations, 65,536 stacks are held.
std::atomic<size_t> traceCount{0};
std::atomic<bool> tracing{false};
thread_local bool inTrace = false;  // backtrace itself may allocate on its first call

// Runs inside operator new, so an allocation made by backtrace would come back here; the
// per-thread flag ends that recursion without silencing other threads. The atomic increment gives
// each caller its own slot, and stacks beyond the table are dropped.
void Record() {
  if (!tracing.load(std::memory_order_relaxed) || inTrace) return;
  inTrace = true;
  const size_t slot = traceCount.fetch_add(1, std::memory_order_relaxed);
  if (slot < kMaxTraces) traces[slot].depth = backtrace(traces[slot].frames.data(), kTraceDepth);
  inTrace = false;
}

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  Record();
  // malloc may answer a zero size with null, which would look like a failure, so at least one byte
  // is asked for.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  Record();
  const auto alignment = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  // For 100 bytes aligned to 64 the rounded size is (100 + 63) / 64 * 64 = 128; a size of 0
  // becomes one whole alignment.
  if (void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded)) return p;
  throw std::bad_alloc();
}

// Returning 1 from the callback ends the walk at its first entry. The base is 0 for a program
// linked at a fixed address, so subtracting it does no harm there.
uintptr_t ProgramBase() {
  uintptr_t base = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        *static_cast<uintptr_t*>(out) = info->dlpi_addr;  // the first is the program itself
        return 1;
      },
      &base);
  return base;
}

}  // namespace

namespace quorbel::bench {

uint64_t Allocations() { return allocations.load(std::memory_order_relaxed); }

void TraceAllocations(bool on) {
  if (on) {
    // The unwinder loads itself on the first call, which allocates: not while tracing.
    void* warm[2];
    // Set by hand so the warm-up stays out of the table even if tracing is already on. Switching
    // on does not clear stacks recorded earlier.
    inTrace = true;
    backtrace(warm, 2);
    inTrace = false;
  }
  tracing.store(on, std::memory_order_relaxed);
}

bool WriteAllocationTraces(const std::string& path) {
  // The maps and vectors below allocate through the operators in this file, so tracing must be off
  // or they would add to the table being read. The earlier setting is put back at the end.
  const bool was = tracing.exchange(false);
  const size_t count = std::min(traceCount.load(), kMaxTraces);
  // Skips the recording frame itself.
  constexpr int kSkip = 1;
  std::map<std::vector<uintptr_t>, int> seen;
  const uintptr_t base = ProgramBase();
  for (size_t i = 0; i < count; ++i) {
    std::vector<uintptr_t> stack;
    // A return address points just past its call; one less falls inside the call instruction, so
    // the symbolizer names the calling line. With a base of 0x1000, 0x1234 is written as 0x233.
    for (int f = kSkip; f < traces[i].depth; ++f)
      stack.push_back(reinterpret_cast<uintptr_t>(traces[i].frames[static_cast<size_t>(f)]) - base - 1);
    ++seen[stack];
  }
  std::vector<std::pair<int, std::vector<uintptr_t>>> sorted;
  sorted.reserve(seen.size());
  for (auto& [stack, n] : seen) sorted.emplace_back(n, stack);
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first > b.first; });
  FILE* out = std::fopen(path.c_str(), "w");
  if (out) {
    for (auto& [n, stack] : sorted) {
      std::fprintf(out, "%d", n);
      for (uintptr_t a : stack) std::fprintf(out, " 0x%zx", static_cast<size_t>(a));
      std::fprintf(out, "\n");
    }
    std::fclose(out);
  }
  // Happens whether or not the file opened; later recordings then reuse the slots from the first.
  traceCount = 0;
  tracing = was;
  return out != nullptr;
}

}  // namespace quorbel::bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Repeats the steps of Allocate instead of calling it, because this form must report failure as
// null and a throw out of a noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  Record();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  Record();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }

// free accepts null and memory from both malloc and aligned_alloc, so the size and alignment
// passed to the other forms can be ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// The nothrow forms are called when a constructor throws after a nothrow new.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

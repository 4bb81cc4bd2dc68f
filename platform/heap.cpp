// The heap used as a stack: one fixed block of memory with a top. Blocks are taken at the
// top, a mark is the top's position, and a release to a mark gives back everything above it.
// Blocks are rounded up to 8 bytes, so every block is aligned for doubles. Under
// AddressSanitizer the free part is poisoned, so a use of a released block is caught.
#include <algorithm>
#include <cstring>

#include "platform/private/core.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VG_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define VG_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define VG_POISON(p, n) ((void)(p), (void)(n))
#define VG_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace plat {

namespace {
using detail::Core;
using detail::CoreState;

constexpr std::size_t kGranule = 8;

CoreState& Heap() {
  CoreState& s = Core();
  if (!s.heap) HeapSetSize(kDefaultHeapBytes);
  return s;
}
}  // namespace

void HeapSetSize(std::size_t bytes) {
  CoreState& s = Core();
  bytes -= bytes % kGranule;
  if (s.heap) VG_UNPOISON(s.heap.get(), s.heap_size);
  s.heap.reset(new unsigned char[std::max<std::size_t>(bytes, kGranule)]);
  s.heap_size = bytes;
  s.heap_top = 0;
  VG_POISON(s.heap.get(), s.heap_size);
}

HeapMark HeapMarkNow() { return Heap().heap_top; }

void HeapRelease(HeapMark mark) {
  CoreState& s = Heap();
  if (mark >= s.heap_top) return;  // nothing above it (or a mark of a heap since replaced)
  VG_POISON(s.heap.get() + mark, s.heap_top - mark);
  s.heap_top = mark;
}

void* HeapTake(std::size_t bytes) {
  CoreState& s = Heap();
  const std::size_t room = s.heap_size - s.heap_top;
  if (bytes > room) return nullptr;
  const std::size_t rounded = std::min(room, (bytes + kGranule - 1) / kGranule * kGranule);
  unsigned char* p = s.heap.get() + s.heap_top;
  VG_UNPOISON(p, rounded);
  s.heap_top += rounded;
  return p;
}

std::size_t HeapMaxAvail() {
  const CoreState& s = Heap();
  return s.heap_size - s.heap_top;
}

std::size_t HeapMemAvail() { return HeapMaxAvail(); }

}  // namespace plat

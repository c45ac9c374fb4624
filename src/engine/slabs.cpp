// Blocks of a few sizes, cut in order from large slabs.
#include "engine/slabs.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace engine::detail {

namespace {

constexpr std::size_t grain = 16;      // block sizes are rounded up to this
constexpr std::size_t largest = 4096;  // larger blocks come from the general allocator
constexpr std::size_t slabBytes = 1 << 16;

struct Free {
    Free* next;
};

struct Size {
    Free* free = nullptr;  // blocks given back, taken again first
    char* next = nullptr;  // the rest of the newest slab
    char* end = nullptr;
};

struct Slabs {
    std::mutex mutex;
    std::array<Size, largest / grain + 1> sizes;
    std::vector<char*> slabs;  // kept for the life of the program
};

Slabs& slabs() {
    static Slabs* all = new Slabs;  // never destroyed: blocks may be given back during the program's exit
    return *all;
}

// Under AddressSanitizer every block comes from the general allocator, so that a block used after it
// was given back is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif
#else
constexpr bool pooled = true;
#endif

}  // namespace

void* takeBlock(std::size_t bytes) {
    if (!pooled || bytes == 0 || bytes > largest) return ::operator new(bytes);
    const std::size_t kind = (bytes + grain - 1) / grain;
    const std::size_t size = kind * grain;
    Slabs& s = slabs();
    std::lock_guard lock(s.mutex);
    Size& k = s.sizes[kind];
    if (Free* f = k.free) {
        k.free = f->next;
        return f;
    }
    if (k.next == k.end) {
        const std::size_t count = std::max<std::size_t>(slabBytes / size, 16);
        // On a cache line's start, so that a block of a multiple of 64 bytes spans no more lines than it must.
        char* slab = static_cast<char*>(::operator new (count* size, std::align_val_t{64}));
        s.slabs.push_back(slab);
        k.next = slab;
        k.end = slab + count * size;
    }
    void* block = k.next;
    k.next += size;
    return block;
}

void giveBlock(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!pooled || bytes == 0 || bytes > largest) {
        ::operator delete(block);
        return;
    }
    const std::size_t kind = (bytes + grain - 1) / grain;
    Slabs& s = slabs();
    std::lock_guard lock(s.mutex);
    Size& k = s.sizes[kind];
    k.free = new (block) Free{k.free};
}

}  // namespace engine::detail

#pragma once

#include <cstddef>

namespace engine::detail {

/// Blocks for components and objects, cut from large slabs of one block size each, in the order they
/// are asked for: what a scene makes one after another lies side by side, so that the frame's pass over
/// one class, in creation order, reads memory in order instead of a page apart. A block given back is
/// the next of its size to be taken. `bytes` must be the same when given back as when taken; every block
/// starts on 16 bytes, which is as much as any class given one asks.
void* takeBlock(std::size_t bytes);
void giveBlock(void* block, std::size_t bytes) noexcept;

/// A base for a class whose objects are made in the slabs and given back there.
struct InSlabs {
    static void* operator new(std::size_t bytes) { return takeBlock(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { giveBlock(block, bytes); }
};

/// An allocator that takes its blocks from the slabs, for the small lists that a component reads every
/// frame: made one after another, they lie side by side as well.
template <class T>
struct SlabAllocator {
    static_assert(alignof(T) <= 16, "blocks are aligned to 16 bytes");
    using value_type = T;
    SlabAllocator() = default;
    template <class U>
    SlabAllocator(const SlabAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(takeBlock(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { giveBlock(block, n * sizeof(T)); }
    friend bool operator==(const SlabAllocator&, const SlabAllocator&) = default;
};

}  // namespace engine::detail

// Global memory blocks in a handle table, so the clipboard's callers cannot free or lock a block
// twice by accident without the call failing.
#include "internal/handle_kinds.h"
#include "internal/handle_table.h"
#include "win/kernel.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// GlobalAlloc rejects requests of zero bytes and requests above this limit of 1 GiB (1 << 30) by
// returning null.
constexpr std::size_t kMaxBlockBytes = std::size_t{1} << 30;

// Each handle owns one block. The locks field counts GlobalLock calls that no GlobalUnlock has
// matched yet.
struct GlobalBlock {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t size = 0;
    int locks = 0;
};

platform::internal::HandleTable<HGLOBAL, GlobalBlock, platform::internal::kind::GlobalMemory>& Blocks() {
    static platform::internal::HandleTable<HGLOBAL, GlobalBlock, platform::internal::kind::GlobalMemory>
        blocks;
    return blocks;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
    if (bytes == 0 || bytes > kMaxBlockBytes) return nullptr;
    auto block = std::make_unique<GlobalBlock>();
    block->bytes.reset(new (std::nothrow) std::byte[bytes]);
    if (!block->bytes) return nullptr;
    if (flags & GMEM_ZEROINIT) std::memset(block->bytes.get(), 0, bytes);
    block->size = bytes;
    return Blocks().Add(std::move(block));
}

// Returns null when the table removed the handle. When Remove fails, as on a second free, it
// returns the handle unchanged.
HGLOBAL GlobalFree(HGLOBAL memory) {
    return Blocks().Remove(memory) ? nullptr : memory;
}

LPVOID GlobalLock(HGLOBAL memory) {
    GlobalBlock* block = Blocks().Get(memory);
    if (!block) return nullptr;
    ++block->locks;
    return block->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL memory) {
    GlobalBlock* block = Blocks().Get(memory);
    // Unlocking a block with no outstanding lock fails. TRUE means locks remain: with two locks,
    // the first unlock returns TRUE and the second returns FALSE.
    if (!block || block->locks == 0) return FALSE;
    --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL memory) {
    const GlobalBlock* block = Blocks().Get(memory);
    return block ? block->size : 0;
}

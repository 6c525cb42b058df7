// Global memory blocks: the currency of the clipboard. Blocks are addressed through validated
// handles; a stale, null or foreign handle makes each call fail.
#pragma once

#include "win/types.h"

#include <cstddef>

// GlobalAlloc flags. Blocks never move, so GMEM_MOVEABLE and GMEM_FIXED behave alike.
inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Null when `bytes` is 0, larger than the platform's limit for one block (1 GiB) or not available.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// Null on success, the handle itself when it is not a live block.
HGLOBAL GlobalFree(HGLOBAL memory);
// The block's memory, valid until the block is freed; each lock counts until GlobalUnlock.
LPVOID GlobalLock(HGLOBAL memory);
// TRUE while the block stays locked; FALSE once unlocked, or for a block that was not locked.
BOOL GlobalUnlock(HGLOBAL memory);
// 0 for an invalid handle.
std::size_t GlobalSize(HGLOBAL memory);

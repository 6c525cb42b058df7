// The objects behind HICON/HCURSOR handles.
#pragma once

#include "internal/cursor_shape.h"
#include "internal/handle_kinds.h"
#include "internal/handle_table.h"

#include <cairo.h>

namespace platform::gdi {

struct Icon {
    cairo_surface_t* image = nullptr; // owned, ARGB32
    POINT hotspot;
    bool isIcon = true;
    bool shared = false; // system icons and cursors ignore DestroyIcon
    CursorShape shape = CursorShape::Arrow;
    ~Icon() {
        if (image) cairo_surface_destroy(image);
    }
};

using IconTable = internal::HandleTable<HICON, Icon, internal::kind::Icon>;
IconTable& Icons();

// Takes ownership of `image` (ARGB32); null when `image` is null.
HICON AddIcon(cairo_surface_t* image, bool isIcon, POINT hotspot = {});

// An ARGB32 surface decoded from PNG data; null for truncated or invalid data.
cairo_surface_t* DecodePng(const void* data, std::size_t size);

} // namespace platform::gdi

// The object behind HIMAGELIST: equally sized ARGB32 images with a background colour and overlays.
#pragma once

#include "internal/handle_kinds.h"
#include "internal/handle_table.h"
#include "win/commctrl.h"

#include <array>
#include <cairo.h>
#include <memory>
#include <vector>

namespace platform::gdi {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct ImageList {
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    int grow = 4;
    COLORREF bkColor = CLR_NONE;
    std::vector<SurfacePtr> images;
    std::array<int, 16> overlays; // overlay number 1..15 -> image index, -1 unset

    ImageList() { overlays.fill(-1); }
    bool Masked() const { return flags & ILC_MASK; }
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(images.size()); }
};

using ImageListTable = internal::HandleTable<HIMAGELIST, ImageList, internal::kind::ImageList>;
ImageListTable& ImageLists();

} // namespace platform::gdi

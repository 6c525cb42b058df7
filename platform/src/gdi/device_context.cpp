/*
 * Keeps device contexts in a handle table, and each public function resolves its HDC there,
 * returning that function's failure value when the handle is unknown. A DeviceContext holds a
 * reference to its cairo surface, the current drawing state in DcState, and a stack of saved
 * states for SaveDC and RestoreDC. Logical coordinates reach the device through the window and
 * viewport origins and extents, while every clip is stored in device coordinates. The effective
 * clip is cached and rebuilt only after ClipChanged, and Cairo() installs it on a lazily made
 * cairo context before drawing.
 */
#include "gdi/device_context.h"

#include "internal/handle_kinds.h"
#include "internal/handle_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform::gdi {

namespace {
using DcTable = internal::HandleTable<HDC, DeviceContext, internal::kind::DeviceContext>;
DcTable& Dcs() {
    static DcTable table;
    return table;
}
} // namespace

// Orders each pair so that left <= right and top <= bottom, since mapping with a negative extent
// can swap them.
RECT Normalized(const RECT& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

RECT Intersection(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // A disjoint pair yields an all-zero rectangle rather than an inverted one.
    return IsEmptyRect(r) ? RECT{} : r;
}

bool IsEmptyRect(const RECT& r) {
    // Inverted rectangles and those of zero width or zero height all count as empty.
    return r.right <= r.left || r.bottom <= r.top;
}

DeviceContext* ResolveDc(HDC hdc) {
    return Dcs().Get(hdc);
}

HDC AddDc(std::unique_ptr<DeviceContext> dc) {
    DeviceContext* raw = dc.get();
    // The table's handle is stored in the context before it is returned, so code holding the
    // context can find its own handle.
    raw->handle = Dcs().Add(std::move(dc));
    return raw->handle;
}

std::unique_ptr<DeviceContext> RemoveDc(HDC hdc) {
    return Dcs().Remove(hdc);
}

// New contexts start with the stock black pen, white brush and system font. The surface gets an
// extra cairo reference, so the caller keeps its own reference and must release it.
DeviceContext::DeviceContext(DcKind k, cairo_surface_t* surface, SIZE extent) : kind(k), size(extent) {
    state.pen = GetStockObject(BLACK_PEN);
    state.brush = GetStockObject(WHITE_BRUSH);
    state.font = GetStockObject(SYSTEM_FONT);
    if (surface) surface_ = cairo_surface_reference(surface);
}

DeviceContext::~DeviceContext() {
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
}

// The old cairo context draws to the old surface, so it is destroyed here and Cairo() makes a new
// one on demand. The extent changes too, which is why ClipChanged is called.
void DeviceContext::SetSurface(cairo_surface_t* surface, SIZE extent) {
    if (cairo_) cairo_destroy(cairo_);
    cairo_ = nullptr;
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = surface ? cairo_surface_reference(surface) : nullptr;
    size = extent;
    ClipChanged();
}

// Only image surfaces expose pixel memory, which ForEachPixel writes to directly.
bool DeviceContext::IsRaster() const {
    return surface_ && cairo_surface_get_type(surface_) == CAIRO_SURFACE_TYPE_IMAGE;
}

// Both caches must drop after any change to the extent, visible region or clip. effectiveClip_ is
// rebuilt on next use, and clearing clipApplied_ makes Cairo() install the clip again.
void DeviceContext::ClipChanged() {
    effectiveClip_.reset();
    clipApplied_ = false;
}

const Region& DeviceContext::EffectiveClip() {
    if (!effectiveClip_) {
        // Starts from the whole device extent. With size 100x50 and a clip of (80,40)-(200,200),
        // the result is (80,40)-(100,50).
        Region region(RECT{0, 0, size.cx, size.cy});
        if (visible) region.Intersect(*visible);
        if (state.clip) region.Intersect(*state.clip);
        effectiveClip_ = std::move(region);
    }
    return *effectiveClip_;
}

cairo_t* DeviceContext::Cairo() {
    if (!surface_) return nullptr;
    if (!cairo_) {
        cairo_ = cairo_create(surface_);
        clipApplied_ = false;
    }
    // On a printing context, device pixels are scaled by 72 / dpi, so at 300 dpi, 300 pixels
    // become 72 units, one inch.
    const double scale = 72.0 / dpi;
    const bool scaled = printing;
    // The clip is set under a translate-only matrix, so its device rectangles land on the surface
    // at surfaceOrigin.
    if (!clipApplied_) {
        cairo_reset_clip(cairo_);
        cairo_identity_matrix(cairo_);
        cairo_translate(cairo_, surfaceOrigin.x, surfaceOrigin.y);
        if (scaled) cairo_scale(cairo_, scale, scale);
        const Region& clip = EffectiveClip();
        const int count = clip.RectCount();
        for (int i = 0; i < count; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(clip.get(), i, &r);
            cairo_rectangle(cairo_, r.x, r.y, r.width, r.height);
        }
        // A zero-size rectangle gives an empty clip, so nothing drawn reaches the surface.
        if (count == 0) cairo_rectangle(cairo_, 0, 0, 0, 0);
        cairo_clip(cairo_);
        clipApplied_ = true;
    }
    // The matrix, antialiasing, operator and path are reset on every call because callers change
    // them while drawing. The installed clip is kept.
    cairo_identity_matrix(cairo_);
    cairo_translate(cairo_, surfaceOrigin.x, surfaceOrigin.y);
    if (scaled) cairo_scale(cairo_, scale, scale);
    cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
    cairo_new_path(cairo_);
    return cairo_;
}

namespace {
bool Scaled(const DcState& s) {
    // Only MM_TEXT maps one logical unit to one device pixel; the other modes divide by the
    // extents.
    return s.mapMode != MM_TEXT;
}
} // namespace

POINT DeviceContext::ToDevice(POINT p) const {
    // In MM_TEXT, windowOrg (10,0) and viewportOrg (5,5) map logical (20,20) to device (15,25).
    if (!Scaled(state))
        return {p.x - state.windowOrg.x + state.viewportOrg.x, p.y - state.windowOrg.y + state.viewportOrg.y};
    // SetExtent refuses zero extents outside MM_TEXT, so these divisions are defined. With
    // windowExt 1000 and viewportExt 100, logical 500 maps to 50. lround rounds halves away from
    // zero.
    const double sx = static_cast<double>(state.viewportExt.cx) / state.windowExt.cx;
    const double sy = static_cast<double>(state.viewportExt.cy) / state.windowExt.cy;
    return {static_cast<LONG>(std::lround((p.x - state.windowOrg.x) * sx)) + state.viewportOrg.x,
            static_cast<LONG>(std::lround((p.y - state.windowOrg.y) * sy)) + state.viewportOrg.y};
}

POINT DeviceContext::ToLogical(POINT p) const {
    if (!Scaled(state))
        return {p.x - state.viewportOrg.x + state.windowOrg.x, p.y - state.viewportOrg.y + state.windowOrg.y};
    const double sx = static_cast<double>(state.windowExt.cx) / state.viewportExt.cx;
    const double sy = static_cast<double>(state.windowExt.cy) / state.viewportExt.cy;
    return {static_cast<LONG>(std::lround((p.x - state.viewportOrg.x) * sx)) + state.windowOrg.x,
            static_cast<LONG>(std::lround((p.y - state.viewportOrg.y) * sy)) + state.windowOrg.y};
}

RECT DeviceContext::ToDevice(const RECT& r) const {
    const POINT a = ToDevice(POINT{r.left, r.top});
    const POINT b = ToDevice(POINT{r.right, r.bottom});
    // Normalized, because a negative extent turns the corners around.
    return Normalized(RECT{a.x, a.y, b.x, b.y});
}

RECT DeviceContext::ToLogical(const RECT& r) const {
    const POINT a = ToLogical(POINT{r.left, r.top});
    const POINT b = ToLogical(POINT{r.right, r.bottom});
    return Normalized(RECT{a.x, a.y, b.x, b.y});
}

double DeviceContext::ScaleX() const {
    return Scaled(state) ? static_cast<double>(state.viewportExt.cx) / state.windowExt.cx : 1.0;
}
double DeviceContext::ScaleY() const {
    return Scaled(state) ? static_cast<double>(state.viewportExt.cy) / state.windowExt.cy : 1.0;
}

int DeviceContext::WidthToDevice(int logical) const {
    // The result is at least one pixel, and the scale is taken without its sign: width 3 at scale
    // 0.1 rounds to 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(logical * std::fabs(ScaleX()))));
}

void DeviceContext::AddDamage(const RECT& r) {
    // Damage is kept as one bounding rectangle, so two distant writes mark everything between
    // them.
    const RECT clipped = Intersection(r, EffectiveClip().Box());
    if (IsEmptyRect(clipped)) return;
    if (IsEmptyRect(damage)) {
        damage = clipped;
    } else {
        damage = {std::min(damage.left, clipped.left), std::min(damage.top, clipped.top),
                  std::max(damage.right, clipped.right), std::max(damage.bottom, clipped.bottom)};
    }
}

void DeviceContext::ForEachPixel(const RECT& deviceRect,
                                 const std::function<void(std::uint32_t&, int, int)>& fn) {
    if (!IsRaster()) return;
    // Walks the clip's rectangles in device coordinates. Each one is shifted by surfaceOrigin into
    // the surface, and rows or columns that fall outside the surface are skipped.
    Region area(EffectiveClip());
    area.Intersect(deviceRect);
    if (area.Empty()) return;
    // cairo requires a flush before touching pixel memory and mark_dirty afterwards, so its own
    // drawing stays consistent with the direct writes.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const int surfaceWidth = cairo_image_surface_get_width(surface_);
    const int surfaceHeight = cairo_image_surface_get_height(surface_);
    for (int i = 0; i < area.RectCount(); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(area.get(), i, &r);
        for (int y = r.y; y < r.y + r.height; ++y) {
            const int sy = y + surfaceOrigin.y;
            if (sy < 0 || sy >= surfaceHeight) continue;
            // Each pixel is a 32-bit word, and rows are stride bytes apart, which can be more than
            // width times four.
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(sy) * stride);
            for (int x = r.x; x < r.x + r.width; ++x) {
                const int sx = x + surfaceOrigin.x;
                if (sx >= 0 && sx < surfaceWidth) fn(row[sx], x, y);
            }
        }
    }
    cairo_surface_mark_dirty(surface_);
    AddDamage(area.Box());
}

} // namespace platform::gdi

using namespace platform::gdi;

HDC CreateCompatibleDC(HDC hdc) {
    DeviceContext* reference = nullptr;
    // A null reference is allowed and keeps the default dpi; an unknown non-null handle fails.
    if (hdc && !(reference = ResolveDc(hdc))) return nullptr;
    Bitmap* initial = Resolve<Bitmap>(DefaultBitmap());
    // Memory contexts start with a 1x1 extent on the default bitmap until another bitmap is
    // selected.
    auto dc = std::make_unique<DeviceContext>(DcKind::Memory, initial->surface, SIZE{1, 1});
    dc->bitmap = DefaultBitmap();
    if (reference) dc->dpi = reference->dpi;
    return AddDc(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = ResolveDc(hdc);
    // Window contexts are refused, so DeleteDC never removes them.
    if (!dc || dc->kind == DcKind::Window) return FALSE;
    // A printer context with a surface goes through AbortDoc before it is removed.
    if (dc->kind == DcKind::Printer && dc->Surface()) AbortDoc(hdc);
    // Clearing selectedInto lets the bitmap be selected into another memory context later.
    if (Bitmap* bitmap = Resolve<Bitmap>(dc->bitmap); bitmap && bitmap->selectedInto == hdc)
        bitmap->selectedInto = nullptr;
    RemoveDc(hdc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ handle) {
    DeviceContext* dc = ResolveDc(hdc);
    GdiObject* object = GdiObjects().Get(handle);
    if (!dc || !object) return nullptr;
    DcState& s = dc->state;
    // The variant index decides the kind: 0 pen, 1 brush, 2 font, 3 bitmap, 4 region. The pen,
    // brush and font cases return the handle that was selected before.
    switch (object->value.index()) {
    case 0:
        return std::exchange(s.pen, handle);
    case 1:
        return std::exchange(s.brush, handle);
    case 2:
        return std::exchange(s.font, handle);
    case 3: {
        if (dc->kind != DcKind::Memory) return nullptr;
        Bitmap& bitmap = std::get<Bitmap>(object->value);
        // A bitmap is refused only while it is selected into a different context that still
        // resolves. A selectedInto left by a context that is gone is ignored.
        if (bitmap.selectedInto && bitmap.selectedInto != hdc && ResolveDc(bitmap.selectedInto))
            return nullptr;
        HGDIOBJ previous = AsObject(dc->bitmap);
        if (Bitmap* old = Resolve<Bitmap>(dc->bitmap)) old->selectedInto = nullptr;
        bitmap.selectedInto = hdc;
        dc->bitmap = reinterpret_cast<HBITMAP>(handle);
        // The surface and extent follow the bitmap, and SetSurface resets the clip caches.
        dc->SetSurface(bitmap.surface, SIZE{bitmap.Width(), bitmap.Height()});
        return previous;
    }
    case 4: {
        // Selecting a region selects a copy of it as the clip region; the result is its complexity.
        const int result = SelectClipRgn(hdc, reinterpret_cast<HRGN>(handle));
        return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(result));
    }
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_PEN:
        return dc->state.pen;
    case OBJ_BRUSH:
        return dc->state.brush;
    case OBJ_FONT:
        return dc->state.font;
    case OBJ_BITMAP:
        return AsObject(dc->bitmap);
    }
    return nullptr;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = ResolveDc(hdc);
    // Colour setters keep only the low 24 bits and return the previous value, or CLR_INVALID for
    // an unknown DC.
    return dc ? std::exchange(dc->state.textColor, color & 0xFFFFFF) : CLR_INVALID;
}
COLORREF GetTextColor(HDC hdc) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? dc->state.textColor : CLR_INVALID;
}
COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? std::exchange(dc->state.bkColor, color & 0xFFFFFF) : CLR_INVALID;
}
COLORREF GetBkColor(HDC hdc) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? dc->state.bkColor : CLR_INVALID;
}
int SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = ResolveDc(hdc);
    // Any mode other than OPAQUE or TRANSPARENT returns 0 and leaves the current mode unchanged.
    if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    return std::exchange(dc->state.bkMode, mode);
}
int GetBkMode(HDC hdc) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? dc->state.bkMode : 0;
}
int SetROP2(HDC hdc, int mode) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || mode < R2_BLACK || mode > R2_WHITE) return 0;
    return std::exchange(dc->state.rop2, mode);
}
int GetROP2(HDC hdc) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? dc->state.rop2 : 0;
}
UINT SetTextAlign(HDC hdc, UINT align) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? std::exchange(dc->state.textAlign, align) : GDI_ERROR;
}
UINT GetTextAlign(HDC hdc) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? dc->state.textAlign : GDI_ERROR;
}
COLORREF SetDCBrushColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? std::exchange(dc->state.dcBrushColor, color & 0xFFFFFF) : CLR_INVALID;
}
COLORREF SetDCPenColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? std::exchange(dc->state.dcPenColor, color & 0xFFFFFF) : CLR_INVALID;
}

int SaveDC(HDC hdc) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return 0;
    dc->saved.push_back(dc->state);
    // Returns the new depth, counting from 1, which RestoreDC accepts as a level.
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int level) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return FALSE;
    const int depth = static_cast<int>(dc->saved.size());
    // Negative levels count back from the top: with depth 3, -1 means 3 and -3 means 1. Restoring
    // level n also discards that save and every later one, leaving n - 1 saved states.
    const int target = level < 0 ? depth + level + 1 : level;
    if (target < 1 || target > depth) return FALSE;
    dc->state = dc->saved[target - 1];
    dc->saved.resize(target - 1);
    // The restored state may carry a different clip.
    dc->ClipChanged();
    return TRUE;
}

int SetMapMode(HDC hdc, int mode) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || (mode != MM_TEXT && mode != MM_ANISOTROPIC && mode != MM_ISOTROPIC)) return 0;
    const int previous = std::exchange(dc->state.mapMode, mode);
    // MM_TEXT resets both extents to 1x1. Switching to another mode keeps whatever extents the
    // state already holds.
    if (mode == MM_TEXT) dc->state.windowExt = dc->state.viewportExt = SIZE{1, 1};
    return previous;
}
int GetMapMode(HDC hdc) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc ? dc->state.mapMode : 0;
}

namespace {
// MM_ISOTROPIC: the viewport extent shrinks on the axis that scales more, keeping its sign, so a
// logical unit is as wide as it is high.
void KeepUnitsSquare(DcState& state) {
    // Products of two 32-bit magnitudes need 64 bits. Example: windowExt (100,100) and viewportExt
    // (200,-50) give 200*100 < 50*100, which is false, so cx becomes (50*100 + 50) / 100 = 50 and
    // the viewport extent is (50,-50).
    const std::int64_t wx = std::abs(state.windowExt.cx), wy = std::abs(state.windowExt.cy);
    const std::int64_t vx = std::abs(state.viewportExt.cx), vy = std::abs(state.viewportExt.cy);
    if (vx * wy < vy * wx)
        state.viewportExt.cy =
            (state.viewportExt.cy < 0 ? -1 : 1) * static_cast<LONG>((vx * wy + wx / 2) / wx);
    else
        state.viewportExt.cx =
            (state.viewportExt.cx < 0 ? -1 : 1) * static_cast<LONG>((vy * wx + wy / 2) / wy);
}
// Origins change only the mapping, and clips are stored in device coordinates, so no ClipChanged
// is needed.
BOOL SetPoint(HDC hdc, POINT DcState::*field, int x, int y, POINT* previous, bool offset) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return FALSE;
    POINT& p = dc->state.*field;
    if (previous) *previous = p;
    p = offset ? POINT{p.x + x, p.y + y} : POINT{x, y};
    return TRUE;
}
BOOL GetPoint(HDC hdc, POINT DcState::*field, POINT* out) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->state.*field;
    return TRUE;
}
BOOL SetExtent(HDC hdc, SIZE DcState::*field, int cx, int cy, SIZE* previous) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return FALSE;
    // previous is written even when MM_TEXT then ignores the new extent.
    if (previous) *previous = dc->state.*field;
    // Fixed mapping modes ignore extents; a zero extent would divide by zero.
    if (dc->state.mapMode == MM_TEXT) return TRUE;
    if (cx == 0 || cy == 0) return FALSE;
    dc->state.*field = SIZE{cx, cy};
    // Each extent change under MM_ISOTROPIC makes the units square again against the current
    // window extent.
    if (dc->state.mapMode == MM_ISOTROPIC) KeepUnitsSquare(dc->state);
    return TRUE;
}
BOOL GetExtent(HDC hdc, SIZE DcState::*field, SIZE* out) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->state.*field;
    return TRUE;
}
} // namespace

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous) {
    return SetPoint(hdc, &DcState::viewportOrg, x, y, previous, false);
}
BOOL GetViewportOrgEx(HDC hdc, POINT* origin) {
    return GetPoint(hdc, &DcState::viewportOrg, origin);
}
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* previous) {
    return SetPoint(hdc, &DcState::viewportOrg, dx, dy, previous, true);
}
BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* previous) {
    return SetPoint(hdc, &DcState::windowOrg, x, y, previous, false);
}
BOOL GetWindowOrgEx(HDC hdc, POINT* origin) {
    return GetPoint(hdc, &DcState::windowOrg, origin);
}
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, POINT* previous) {
    return SetPoint(hdc, &DcState::windowOrg, dx, dy, previous, true);
}
BOOL SetViewportExtEx(HDC hdc, int cx, int cy, SIZE* previous) {
    return SetExtent(hdc, &DcState::viewportExt, cx, cy, previous);
}
BOOL GetViewportExtEx(HDC hdc, SIZE* extent) {
    return GetExtent(hdc, &DcState::viewportExt, extent);
}
BOOL SetWindowExtEx(HDC hdc, int cx, int cy, SIZE* previous) {
    return SetExtent(hdc, &DcState::windowExt, cx, cy, previous);
}
BOOL GetWindowExtEx(HDC hdc, SIZE* extent) {
    return GetExtent(hdc, &DcState::windowExt, extent);
}

BOOL DPtoLP(HDC hdc, POINT* points, int count) {
    DeviceContext* dc = ResolveDc(hdc);
    // A count of zero succeeds without converting anything.
    if (!dc || !points || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = dc->ToLogical(points[i]);
    return TRUE;
}
BOOL LPtoDP(HDC hdc, POINT* points, int count) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !points || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = dc->ToDevice(points[i]);
    return TRUE;
}

namespace {
int ClipResult(DeviceContext& dc) {
    return dc.EffectiveClip().Complexity();
}
} // namespace

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return ERROR;
    // Converted to device coordinates now, so later changes to origins or extents do not move this
    // clip. With no clip yet, the rectangle itself becomes the clip.
    const RECT device = dc->ToDevice(RECT{left, top, right, bottom});
    if (dc->state.clip)
        dc->state.clip->Intersect(device);
    else
        dc->state.clip = Region(device);
    dc->ClipChanged();
    return ClipResult(*dc);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return ERROR;
    const RECT device = dc->ToDevice(RECT{left, top, right, bottom});
    // Excluding from an unset clip starts from the whole device extent.
    if (!dc->state.clip) dc->state.clip = Region(RECT{0, 0, dc->size.cx, dc->size.cy});
    dc->state.clip->Subtract(device);
    dc->ClipChanged();
    return ClipResult(*dc);
}

int ExtSelectClipRgn(HDC hdc, HRGN handle, int mode) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return ERROR;
    Region* region = Resolve<Region>(handle);
    if (!region) {
        // A null handle only removes the clip, and only under RGN_COPY; an unresolvable non-null
        // handle is an error.
        if (handle || mode != RGN_COPY) return ERROR;
        dc->state.clip.reset();
    } else if (mode == RGN_COPY) {
        // The region is copied, so later changes to it do not reach the DC. Its coordinates are
        // taken as device coordinates, without mapping.
        dc->state.clip = *region;
    } else {
        // Combining modes start from the whole extent when no clip is set, so RGN_OR with no clip
        // yields the whole extent.
        Region current = dc->state.clip ? *dc->state.clip : Region(RECT{0, 0, dc->size.cx, dc->size.cy});
        switch (mode) {
        case RGN_AND:
            cairo_region_intersect(current.get(), region->get());
            break;
        case RGN_OR:
            cairo_region_union(current.get(), region->get());
            break;
        case RGN_XOR:
            cairo_region_xor(current.get(), region->get());
            break;
        case RGN_DIFF:
            cairo_region_subtract(current.get(), region->get());
            break;
        default:
            return ERROR;
        }
        dc->state.clip = std::move(current);
    }
    dc->ClipChanged();
    return ClipResult(*dc);
}

int SelectClipRgn(HDC hdc, HRGN region) {
    return ExtSelectClipRgn(hdc, region, RGN_COPY);
}

int GetClipBox(HDC hdc, RECT* box) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !box) return ERROR;
    const Region& clip = dc->EffectiveClip();
    *box = clip.Empty() ? RECT{} : dc->ToLogical(clip.Box());
    return clip.Complexity();
}

int GetClipRgn(HDC hdc, HRGN handle) {
    DeviceContext* dc = ResolveDc(hdc);
    Region* region = Resolve<Region>(handle);
    if (!dc || !region) return -1;
    // Returns 0 and leaves the region untouched when no clip is selected. The copy holds the
    // selected clip alone, not the visible region or the extent.
    if (!dc->state.clip) return 0;
    *region = *dc->state.clip;
    return 1;
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !rect) return FALSE;
    // Overlap is tested in device coordinates against the effective clip.
    return dc->EffectiveClip().Overlaps(dc->ToDevice(*rect));
}

BOOL PtVisible(HDC hdc, int x, int y) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return FALSE;
    const POINT p = dc->ToDevice(POINT{x, y});
    return dc->EffectiveClip().Contains(p.x, p.y);
}

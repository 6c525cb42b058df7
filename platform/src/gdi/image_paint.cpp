/*
 * Composites an image surface into a rectangle of a device context: it clips to the rectangle,
 * scales the whole image to fill it and records the rectangle as damage.
 */
#include "gdi/image_paint.h"

namespace platform::gdi {

void PaintImage(DeviceContext& dc, cairo_surface_t* image, const RECT& target, double alpha) {
    if (!image || IsEmptyRect(target)) return;
    cairo_t* cr = dc.Cairo();
    if (!cr) return;
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    cairo_save(cr);
    cairo_rectangle(cr, target.left, target.top, target.right - target.left, target.bottom - target.top);
    cairo_clip(cr);
    cairo_translate(cr, target.left, target.top);
    // The scale factors map the image's pixel size onto the target. For example, a 16x16 image
    // drawn into a 32x24 target scales by 2 and 1.5.
    cairo_scale(cr, static_cast<double>(target.right - target.left) / width,
                static_cast<double>(target.bottom - target.top) / height);
    cairo_set_source_surface(cr, image, 0, 0);
    // Nearest-neighbour filtering is used only when the widths match, which keeps unscaled copies
    // sharp. Heights are not compared.
    cairo_pattern_set_filter(cairo_get_source(cr), (target.right - target.left == width)
                                                       ? CAIRO_FILTER_NEAREST
                                                       : CAIRO_FILTER_GOOD);
    // An alpha of 1 or more paints fully opaque.
    if (alpha >= 1.0)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    dc.AddDamage(target);
}

} // namespace platform::gdi

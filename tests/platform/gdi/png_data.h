// PNG bytes of a picture drawn with cairo, for tests of image loading.
#pragma once

#include <cairo.h>
#include <functional>
#include <vector>

namespace karvo_test {

// Renders an ARGB32 image of the given size through the draw callback and returns it encoded as
// PNG bytes.
inline std::vector<unsigned char> MakePng(int width, int height, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    // The context is destroyed before encoding, so every drawing operation has reached the
    // surface.
    cairo_destroy(cr);
    std::vector<unsigned char> bytes;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<unsigned char>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

} // namespace karvo_test

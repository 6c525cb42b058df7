list(APPEND PLATFORM_GDI_SOURCES
  src/gdi/device_context.cpp
  src/gdi/drawing.cpp
  src/gdi/font_face.cpp
  src/gdi/frame_drawing.cpp
  src/gdi/gdi_objects.cpp
  src/gdi/icons.cpp
  src/gdi/image_paint.cpp
  src/gdi/printer_dc.cpp
  src/gdi/system_colors.cpp
  src/gdi/system_metrics.cpp
  src/gdi/text_encoding.cpp
  src/gdi/text_output.cpp
  src/gdi/text_renderer.cpp
  src/gdi/window_dc.cpp
)

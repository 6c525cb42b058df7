list(APPEND PLATFORM_CORE_SOURCES
  src/backend/backend.cpp
  src/backend/headless/headless_backend.cpp
  src/core/clock.cpp
  src/core/def_window_proc.cpp
  src/core/focus.cpp
  src/core/input.cpp
  src/core/message_loop.cpp
  src/core/nonclient_paint.cpp
  src/core/painting.cpp
  src/core/screen_capture.cpp
  src/core/strings.cpp
  src/core/utf8.cpp
  src/core/window_dc.cpp
  src/core/window_manager.cpp
  src/core/window_position.cpp
)

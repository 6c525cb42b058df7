# The SDL2 backend and the choice of backend at start-up.
list(APPEND PLATFORM_CORE_SOURCES
  src/backend/sdl/default_backend.cpp
  src/backend/sdl/sdl_backend.cpp
  src/backend/sdl/sdl_keymap.cpp
  src/backend/sdl/x11_errors.cpp
)

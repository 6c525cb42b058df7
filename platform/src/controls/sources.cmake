# Platform controls.
list(APPEND PLATFORM_CORE_SOURCES
  src/controls/scroll_info.cpp
  src/controls/scrollbar_control.cpp
  src/controls/scrollbar_model.cpp
  src/controls/system_classes.cpp
)

list(APPEND KARVO_LIB_SOURCES
  support/SystemColorCells.cpp
  support/ThemeBinding.cpp
)

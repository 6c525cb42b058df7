list(APPEND KARVO_LIB_SOURCES
  support/SECMemDC.cpp
  support/SystemColorCells.cpp
  support/ThemeBinding.cpp
)

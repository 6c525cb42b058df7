list(APPEND KARVO_LIB_SOURCES
  listengine/LabelWidthIndex.cpp
  listengine/ListText.cpp
  listengine/RowGeometry.cpp
  listengine/SelectedRows.cpp
)

list(APPEND KARVO_LIB_SOURCES
  listengine/LabelWidthIndex.cpp
  listengine/ListText.cpp
  listengine/RowGeometry.cpp
  listengine/ScopedMeasureDC.cpp
  listengine/SECListBaseColumns.cpp
  listengine/SECListBaseGeometry.cpp
  listengine/SECListBaseHitTest.cpp
  listengine/SECListBaseItems.cpp
  listengine/SECListBasePaint.cpp
  listengine/SECListBaseScrolling.cpp
  listengine/SECListBaseStyles.cpp
  listengine/SECListCtrl.cpp
  listengine/SelectedRows.cpp
)

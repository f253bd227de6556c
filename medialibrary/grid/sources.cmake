# The owner-drawn thumbnail grid: cells, canvas, scroll area, outer view, and
# the multi-selection layer. Shared with the class views.
target_sources(medialibrary PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UQGraphicsItem.h ${CMAKE_CURRENT_LIST_DIR}/UQGraphicsItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UQViewWidget.h ${CMAKE_CURRENT_LIST_DIR}/UQViewWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UQGridAccessible.h ${CMAKE_CURRENT_LIST_DIR}/UQGridAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewPortCentralWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/UQScrollArea.h ${CMAKE_CURRENT_LIST_DIR}/UQScrollArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UQThumbnailView.h ${CMAKE_CURRENT_LIST_DIR}/UQThumbnailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiSelectGraphicsItem.h ${CMAKE_CURRENT_LIST_DIR}/MultiSelectGraphicsItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiSelectViewWidget.h ${CMAKE_CURRENT_LIST_DIR}/MultiSelectViewWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiSelectThumbnailView.h ${CMAKE_CURRENT_LIST_DIR}/MultiSelectThumbnailView.cpp
)

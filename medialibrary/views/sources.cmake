# The explorer views: file cells and base views, the explorer view with its
# menu, keys and drag and drop, the search view, and the folder and search
# panels.
target_sources(medialibrary PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ThumbnailViewObserver.h
  ${CMAKE_CURRENT_LIST_DIR}/FileReportHub.h ${CMAKE_CURRENT_LIST_DIR}/FileReportHub.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEBaseGraphicsItem.h ${CMAKE_CURRENT_LIST_DIR}/MEBaseGraphicsItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEBaseViewWidget.h ${CMAKE_CURRENT_LIST_DIR}/MEBaseViewWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEBaseThumbnailView.h ${CMAKE_CURRENT_LIST_DIR}/MEBaseThumbnailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEViewWidget.h ${CMAKE_CURRENT_LIST_DIR}/MEViewWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/METhumbnailView.h ${CMAKE_CURRENT_LIST_DIR}/METhumbnailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MESearchThumbnailView.h ${CMAKE_CURRENT_LIST_DIR}/MESearchThumbnailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelWidget.h ${CMAKE_CURRENT_LIST_DIR}/PanelWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchPanelWidget.h ${CMAKE_CURRENT_LIST_DIR}/SearchPanelWidget.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/PanelWidget.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/SearchPanelWidget.ui
)

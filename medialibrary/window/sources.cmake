# The media-library window and its module: the panel with its pages, folders,
# actions and hand-offs, the upload popup and animated button, the ports the
# class view fills.
target_sources(medialibrary PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MediaFolders.h ${CMAKE_CURRENT_LIST_DIR}/MediaFolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaLibraryImpl.h ${CMAKE_CURRENT_LIST_DIR}/MediaLibraryImpl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaLibraryWidget.h ${CMAKE_CURRENT_LIST_DIR}/MediaLibraryWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaLibraryActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UploadPopupWidget.h ${CMAKE_CURRENT_LIST_DIR}/UploadPopupWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UQAnimateButton.h ${CMAKE_CURRENT_LIST_DIR}/UQAnimateButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClassPagePorts.h ${CMAKE_CURRENT_LIST_DIR}/ClassPagePorts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NeighbourModules.h ${CMAKE_CURRENT_LIST_DIR}/NeighbourModules.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/MediaLibraryWidget.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/UploadPopupWidget.ui
)
target_link_libraries(medialibrary PUBLIC platform_broker)

# Thumbnails: file kinds and suffixes, the cache, the generators (a pool of
# workers for images and folders; video frames through platform/media).
target_sources(medialibrary PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MediaLibraryResources.h ${CMAKE_CURRENT_LIST_DIR}/MediaLibraryResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEFileKinds.h ${CMAKE_CURRENT_LIST_DIR}/MEFileKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThumbnailTasks.h
  ${CMAKE_CURRENT_LIST_DIR}/ThumbnailImages.h ${CMAKE_CURRENT_LIST_DIR}/ThumbnailImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/METhumbnailManager.h ${CMAKE_CURRENT_LIST_DIR}/METhumbnailManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/METhumbnailManagerPrivate.h
  ${CMAKE_CURRENT_LIST_DIR}/METhumbnailGenerator.h ${CMAKE_CURRENT_LIST_DIR}/METhumbnailGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEVideoThumbnailGenerator.h ${CMAKE_CURRENT_LIST_DIR}/MEVideoThumbnailGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEVideoThumbnailLibavGenerator.h ${CMAKE_CURRENT_LIST_DIR}/MEVideoThumbnailLibavGenerator.cpp
  ${CMAKE_SOURCE_DIR}/resources/medialibrary/medialibrary.qrc
)
target_link_libraries(medialibrary PUBLIC platform_media platform_system)

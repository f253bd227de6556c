# Capture and save of the live picture, area capture, print and push: the
# stage's features object, the layer merge and its reused buffers, file
# naming and writing, the area-capture overlay and the capture sound.
target_sources(liveview PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CaptureMerge.h ${CMAKE_CURRENT_LIST_DIR}/CaptureMerge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeBuffer.h ${CMAKE_CURRENT_LIST_DIR}/MergeBuffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureFile.h ${CMAKE_CURRENT_LIST_DIR}/CaptureFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureJpeg.h ${CMAKE_CURRENT_LIST_DIR}/CaptureJpeg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureSound.h ${CMAKE_CURRENT_LIST_DIR}/CaptureSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AreaCaptureWidget.h ${CMAKE_CURRENT_LIST_DIR}/AreaCaptureWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveStageFeatures.h ${CMAKE_CURRENT_LIST_DIR}/LiveStageFeatures.cpp
  ${CMAKE_SOURCE_DIR}/resources/liveview/capture/capture.qrc
)
find_package(Qt6 REQUIRED COMPONENTS Multimedia PrintSupport)
# Captures are encoded to JPEG with libjpeg-turbo directly (CaptureJpeg).
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAPTURE_LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
target_link_libraries(liveview PUBLIC platform_storagecheck platform_broker platform_camera
  PRIVATE Qt6::Multimedia Qt6::PrintSupport PkgConfig::CAPTURE_LIBJPEG)

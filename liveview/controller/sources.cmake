# The camera-source controller and its wireless-camera list file.
target_sources(liveview PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VisionMainImpl.h ${CMAKE_CURRENT_LIST_DIR}/VisionMainImpl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PadlensSettingFile.h ${CMAKE_CURRENT_LIST_DIR}/PadlensSettingFile.cpp
)
target_link_libraries(liveview PUBLIC platform_camera platform_broker settings)

# The camera-source controller (the wireless-camera list file is the settings library's).
target_sources(liveview PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VisionMainImpl.h ${CMAKE_CURRENT_LIST_DIR}/VisionMainImpl.cpp
)
target_link_libraries(liveview PUBLIC platform_camera platform_broker settings)

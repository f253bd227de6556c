# The camera-source controller.
target_sources(liveview PRIVATE
  VisionMainImpl.h VisionMainImpl.cpp
)
target_link_libraries(liveview PUBLIC platform_camera platform_broker settings)

# What the pages share: the compiled-in pictures.
target_sources(tools_devicesetting PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DeviceSettingResources.h ${CMAKE_CURRENT_LIST_DIR}/DeviceSettingResources.cpp
  ${CMAKE_SOURCE_DIR}/resources/devicesetting/devicesetting.qrc
)

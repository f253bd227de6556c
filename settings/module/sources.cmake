# The settings module and its firmware-notice flag file.
target_sources(settings PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SettingImpl.h ${CMAKE_CURRENT_LIST_DIR}/SettingImpl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AcquireSettingImpl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirmwareNoticeFlag.h ${CMAKE_CURRENT_LIST_DIR}/FirmwareNoticeFlag.cpp
)

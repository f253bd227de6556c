# The camera page and its row widgets.
target_sources(tools_devicesetting PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DocCamSetting.h
  ${CMAKE_CURRENT_LIST_DIR}/DocCamSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamSettingWireless.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraConnetBtn.h ${CMAKE_CURRENT_LIST_DIR}/CameraConnetBtn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyFavoriteCheckBox.h ${CMAKE_CURRENT_LIST_DIR}/MyFavoriteCheckBox.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamSetting.ui
)

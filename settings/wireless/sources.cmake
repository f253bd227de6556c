# The wireless-camera windows.
target_sources(settings PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WifiConnectionDialog.h ${CMAKE_CURRENT_LIST_DIR}/WifiConnectionDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StealTipDialog.h ${CMAKE_CURRENT_LIST_DIR}/StealTipDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PadlensSettingFile.h ${CMAKE_CURRENT_LIST_DIR}/PadlensSettingFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PadlensAddress.h ${CMAKE_CURRENT_LIST_DIR}/PadlensAddress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyFavoriteCheckBox.h ${CMAKE_CURRENT_LIST_DIR}/MyFavoriteCheckBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleDrag.h ${CMAKE_CURRENT_LIST_DIR}/TitleDrag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceVariant.h
  ${CMAKE_CURRENT_LIST_DIR}/BoxFramePainter.h ${CMAKE_CURRENT_LIST_DIR}/BoxFramePainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DongleProgressWidget.h ${CMAKE_CURRENT_LIST_DIR}/DongleProgressWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateAvailableDialog.h ${CMAKE_CURRENT_LIST_DIR}/UpdateAvailableDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSetting.h ${CMAKE_CURRENT_LIST_DIR}/NetworkSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputIpDialog.h ${CMAKE_CURRENT_LIST_DIR}/InputIpDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InvaildIpDialog.h ${CMAKE_CURRENT_LIST_DIR}/InvaildIpDialog.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/WifiConnectionDialog.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/InputIpDialog.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DongleProgressWidget.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/UpdateAvailableDialog.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/NetworkSetting.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/InvaildIpDialog.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/StealTipDialog.ui
)

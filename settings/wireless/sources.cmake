# The wireless-camera windows.
target_sources(settings PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WifiConnectionDialog.h ${CMAKE_CURRENT_LIST_DIR}/WifiConnectionDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StealTipDialog.h ${CMAKE_CURRENT_LIST_DIR}/StealTipDialog.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/WifiConnectionDialog.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/StealTipDialog.ui
)

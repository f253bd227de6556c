# The options dialog's frame: form, construction, loading and saving, closing, dragging, look.
target_sources(settings PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SettingDialog.h ${CMAKE_CURRENT_LIST_DIR}/SettingDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogLook.h ${CMAKE_CURRENT_LIST_DIR}/DialogLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsResources.h ${CMAKE_CURRENT_LIST_DIR}/SettingsResources.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/SettingDialog.ui
)

# The pen pages, their rows and the pictures and box they share.
target_sources(tools_devicesetting PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TeacherPenSetting.h ${CMAKE_CURRENT_LIST_DIR}/TeacherPenSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudentPenSetting.h ${CMAKE_CURRENT_LIST_DIR}/StudentPenSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudentPenDataSource.h ${CMAKE_CURRENT_LIST_DIR}/StudentPenDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressDialog.h ${CMAKE_CURRENT_LIST_DIR}/ProgressDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryStatusDisplayer.h ${CMAKE_CURRENT_LIST_DIR}/BatteryStatusDisplayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SignalStatusDisplayer.h ${CMAKE_CURRENT_LIST_DIR}/SignalStatusDisplayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusPicture.h ${CMAKE_CURRENT_LIST_DIR}/StatusPicture.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/TeacherPenSetting.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/StudentPenSetting.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/ProgressDialog.ui
)

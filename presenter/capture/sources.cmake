# The capture page, the continuous-capture popup with its tables, and the
# series progress label.
target_sources(presenter PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CaptureBaseCtrl.h ${CMAKE_CURRENT_LIST_DIR}/CaptureBaseCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeLapseTables.h ${CMAKE_CURRENT_LIST_DIR}/TimeLapseTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CapCtrlContinue.h ${CMAKE_CURRENT_LIST_DIR}/CapCtrlContinue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeLapseStatus.h ${CMAKE_CURRENT_LIST_DIR}/TimeLapseStatus.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/CaptureBaseCtrl.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/CapCtrlContinue.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/TimeLapseStatus.ui
)

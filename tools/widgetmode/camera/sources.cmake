# The live picture and the camera control panel.
target_sources(tools_widgetmode PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VisionWidget.h ${CMAKE_CURRENT_LIST_DIR}/VisionWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetModeDocCamCtrlPanel.h ${CMAKE_CURRENT_LIST_DIR}/WidgetModeDocCamCtrlPanel.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/WidgetModeDocCamCtrlPanel.ui
)

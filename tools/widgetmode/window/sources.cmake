# The toolbar window, its buttons and the program start.
target_sources(tools_widgetmode PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EnlargePushButton.h ${CMAKE_CURRENT_LIST_DIR}/EnlargePushButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetModeToolBar.h ${CMAKE_CURRENT_LIST_DIR}/WidgetModeToolBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetModeToolBarCamera.cpp ${CMAKE_CURRENT_LIST_DIR}/WidgetModeToolBarTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetModeResources.h ${CMAKE_CURRENT_LIST_DIR}/WidgetModeResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MinibandMain.h ${CMAKE_CURRENT_LIST_DIR}/MinibandMain.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/WidgetModeToolBar.ui
  ${CMAKE_SOURCE_DIR}/resources/widgetmode/widgetmode.qrc
)

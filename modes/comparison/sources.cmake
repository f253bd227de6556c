# The comparison screen: its panes and their control panel, the layout area
# with its bars and pure geometry, the top bar, the screen and the module.
target_sources(modes PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ComparisonGeometry.h ${CMAKE_CURRENT_LIST_DIR}/ComparisonGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StillPaneModel.h ${CMAKE_CURRENT_LIST_DIR}/StillPaneModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InsidePanel.h ${CMAKE_CURRENT_LIST_DIR}/InsidePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComparsionItem.h ${CMAKE_CURRENT_LIST_DIR}/ComparsionItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComparsionVisionItem.h ${CMAKE_CURRENT_LIST_DIR}/ComparsionVisionItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComparsionImageItem.h ${CMAKE_CURRENT_LIST_DIR}/ComparsionImageItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SizeBar.h ${CMAKE_CURRENT_LIST_DIR}/SizeBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComparsionView.h ${CMAKE_CURRENT_LIST_DIR}/ComparsionView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComparsionViewPanes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpperPanel.h ${CMAKE_CURRENT_LIST_DIR}/UpperPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageComparsionWidget.h ${CMAKE_CURRENT_LIST_DIR}/ImageComparsionWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageComparsionImpl.h ${CMAKE_CURRENT_LIST_DIR}/ImageComparsionImpl.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/InsidePanel.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/ComparsionVisionItem.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/ComparsionImageItem.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/SizeBar.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/UpperPanel.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/ImageComparsionWidget.ui
)

# The live-view stage: page, stage, panel rows, main control bar,
# picture-in-picture, and the ports through which other subsystems' widgets
# plug into the stage.
target_sources(liveview PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StageGeometry.h ${CMAKE_CURRENT_LIST_DIR}/StageGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipGeometry.h ${CMAKE_CURRENT_LIST_DIR}/PipGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StagePorts.h ${CMAKE_CURRENT_LIST_DIR}/StagePorts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StagePartsFactory.h ${CMAKE_CURRENT_LIST_DIR}/StagePartsFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseDragDetectionWidget.h ${CMAKE_CURRENT_LIST_DIR}/MouseDragDetectionWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MajorControlPanel.h ${CMAKE_CURRENT_LIST_DIR}/MajorControlPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipWidget.h ${CMAKE_CURRENT_LIST_DIR}/PipWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipBarPanel.h ${CMAKE_CURRENT_LIST_DIR}/PipBarPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirstLayerWidget.h ${CMAKE_CURRENT_LIST_DIR}/FirstLayerWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecondLayerWidget.h ${CMAKE_CURRENT_LIST_DIR}/SecondLayerWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverlappedWidget.h ${CMAKE_CURRENT_LIST_DIR}/OverlappedWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverlappedWidgetPanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisionMainWidget.h ${CMAKE_CURRENT_LIST_DIR}/VisionMainWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveStageParts.h ${CMAKE_CURRENT_LIST_DIR}/LiveStageParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveAnnotationPanels.h ${CMAKE_CURRENT_LIST_DIR}/LiveAnnotationPanels.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/MajorControlPanel.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/FirstLayerWidget.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/SecondLayerWidget.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/PipWidget.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/PipBarPanel.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/VisionMainWidget.ui
  ${CMAKE_SOURCE_DIR}/resources/liveview/stage/stage.qrc
)
# The annotation tool bar and popups hosted by the controller's pages.
target_link_libraries(liveview PUBLIC platform_camera platform_broker platform_storagecheck suite_version
  annotation_panels)

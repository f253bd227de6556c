# Camera control panels, adjustment pages, live-view bar and camera selection.
target_sources(liveview PRIVATE
  PanelResources.h PanelResources.cpp
  DocCamCtrlPanel.h DocCamCtrlPanel.cpp
  DocCamCtrlBar.h DocCamCtrlBar.cpp
  DocCamCtrlBase.h DocCamCtrlBase.cpp
  DocCamCtrlImgAdjustPanel.h DocCamCtrlImgAdjustPanel.cpp
  DocCamCtrlPage.h DocCamCtrlPage.cpp
  DocCamCtrlBrightness.h DocCamCtrlBrightness.cpp
  DocCamCtrlContrast.h DocCamCtrlContrast.cpp
  DocCamCtrlEffect.h DocCamCtrlEffect.cpp
  DocCamCtrlMisc.h DocCamCtrlMisc.cpp
  DocCamCtrlManualFocus.h DocCamCtrlManualFocus.cpp
  DocCamCtrlExposure.h DocCamCtrlExposure.cpp
  DocCamCtrlWhiteBalance.h DocCamCtrlWhiteBalance.cpp
  DocCamCtrlStraighten.h DocCamCtrlStraighten.cpp
  SelectCamPanel.h SelectCamPanel.cpp
  CamMenu.h CamMenu.cpp
  ViewerBarPanel.h ViewerBarPanel.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlBase.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlImgAdjustPanel.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlBrightness.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlContrast.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlEffect.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlMisc.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlManualFocus.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlExposure.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlWhiteBalance.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/DocCamCtrlStraighten.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/SelectCamPanel.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/ViewerBarPanel.ui
  ${CMAKE_SOURCE_DIR}/resources/liveview/panels/panels.qrc
)
target_link_libraries(liveview PUBLIC platform_camera platform_broker Qt6::Widgets)

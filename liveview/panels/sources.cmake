# Camera control panels, adjustment pages, live-view bar and camera selection.
target_sources(liveview PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PanelResources.h ${CMAKE_CURRENT_LIST_DIR}/PanelResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlPanel.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlBar.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlBase.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlImgAdjustPanel.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlImgAdjustPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlPage.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlBrightness.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlBrightness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlContrast.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlContrast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlEffect.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlMisc.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlMisc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlManualFocus.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlManualFocus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlExposure.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlExposure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlWhiteBalance.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlWhiteBalance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlStraighten.h ${CMAKE_CURRENT_LIST_DIR}/DocCamCtrlStraighten.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectCamPanel.h ${CMAKE_CURRENT_LIST_DIR}/SelectCamPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CamMenu.h ${CMAKE_CURRENT_LIST_DIR}/CamMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewerBarPanel.h ${CMAKE_CURRENT_LIST_DIR}/ViewerBarPanel.cpp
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

# The spotlight and visor overlays: their geometry (plain classes), the
# shared pass-through widget base, the two widgets and their modules.
target_sources(presenter PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OverlayGeometry.h ${CMAKE_CURRENT_LIST_DIR}/OverlayGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverlayModel.h ${CMAKE_CURRENT_LIST_DIR}/OverlayModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpotlightModel.h ${CMAKE_CURRENT_LIST_DIR}/SpotlightModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisorModel.h ${CMAKE_CURRENT_LIST_DIR}/VisorModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PassThroughOverlay.h ${CMAKE_CURRENT_LIST_DIR}/PassThroughOverlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpotlightWidget.h ${CMAKE_CURRENT_LIST_DIR}/SpotlightWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisorWidget.h ${CMAKE_CURRENT_LIST_DIR}/VisorWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverlayModule.h
  ${CMAKE_CURRENT_LIST_DIR}/SpotlightImpl.h ${CMAKE_CURRENT_LIST_DIR}/SpotlightImpl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisorImpl.h ${CMAKE_CURRENT_LIST_DIR}/VisorImpl.cpp
)

# Where and how a desktop capture is saved, and its sound.
target_sources(tools_widgetmode PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesktopCapture.h ${CMAKE_CURRENT_LIST_DIR}/DesktopCapture.cpp
)

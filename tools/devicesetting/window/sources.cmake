# The main window and the program entry.
target_sources(tools_devicesetting PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Tunewell.h ${CMAKE_CURRENT_LIST_DIR}/Tunewell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TunewellMain.h ${CMAKE_CURRENT_LIST_DIR}/TunewellMain.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/VelorSetting.ui
)

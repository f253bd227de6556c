# What both mode screens share: the chrome around their content (bars,
# full-screen handles, popups), the rules for dropped files, and capture.
target_sources(modes PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModeScreen.h ${CMAKE_CURRENT_LIST_DIR}/ModeScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModeScreenList.h
  ${CMAKE_CURRENT_LIST_DIR}/DroppedImages.h ${CMAKE_CURRENT_LIST_DIR}/DroppedImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModeCapture.h ${CMAKE_CURRENT_LIST_DIR}/ModeCapture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModeResources.h ${CMAKE_CURRENT_LIST_DIR}/ModeResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModeServices.h ${CMAKE_CURRENT_LIST_DIR}/ModeServices.cpp
)

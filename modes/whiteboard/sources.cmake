# The whiteboard: its page set and the white holder the pages lie on, the
# top bar with page navigation, the screen and the module.
target_sources(modes PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Whiteboard.h ${CMAKE_CURRENT_LIST_DIR}/Whiteboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WhiteboardImpl.h ${CMAKE_CURRENT_LIST_DIR}/WhiteboardImpl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WbUpperPanel.h ${CMAKE_CURRENT_LIST_DIR}/WbUpperPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WhiteboardWidget.h ${CMAKE_CURRENT_LIST_DIR}/WhiteboardWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WhiteboardUIImpl.h ${CMAKE_CURRENT_LIST_DIR}/WhiteboardUIImpl.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/WbUpperPanel.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/WhiteboardWidget.ui
)

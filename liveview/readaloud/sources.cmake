# Read aloud in the live view: recognition of the frame, speech, and the
# speech view with its word highlights.
target_sources(liveview PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TtsHighlightOptions.h
  ${CMAKE_CURRENT_LIST_DIR}/HighlightItem.h ${CMAKE_CURRENT_LIST_DIR}/HighlightItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectionFrame.h ${CMAKE_CURRENT_LIST_DIR}/SelectionFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeechView.h ${CMAKE_CURRENT_LIST_DIR}/SpeechView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadAloudController.h ${CMAKE_CURRENT_LIST_DIR}/ReadAloudController.cpp
)
target_link_libraries(liveview PUBLIC platform_ocr platform_speech)

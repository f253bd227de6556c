# The behaviour behind the dialog's pages.
target_sources(settings PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StoredOptions.h ${CMAKE_CURRENT_LIST_DIR}/StoredOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NamingPage.h ${CMAKE_CURRENT_LIST_DIR}/NamingPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicrophoneChooser.h ${CMAKE_CURRENT_LIST_DIR}/MicrophoneChooser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeechPage.h ${CMAKE_CURRENT_LIST_DIR}/SpeechPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TuningPage.h ${CMAKE_CURRENT_LIST_DIR}/TuningPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitrateScale.h ${CMAKE_CURRENT_LIST_DIR}/BitrateScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WirelessCameraHold.h ${CMAKE_CURRENT_LIST_DIR}/WirelessCameraHold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PadlensPage.h ${CMAKE_CURRENT_LIST_DIR}/PadlensPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountsPage.h ${CMAKE_CURRENT_LIST_DIR}/AccountsPage.cpp
)

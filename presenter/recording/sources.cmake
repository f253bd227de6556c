# Camera recording: the recorder and its frame source, the link to the
# recorder program (connector and proxy), the record page and the time label.
# The link to the recorder program is a library of its own, so that Miniband
# links it without the pages (a static library's meta-objects come as one).
add_library(presenter_recorderlink STATIC
  ${CMAKE_CURRENT_LIST_DIR}/RecorderProtocol.h ${CMAKE_CURRENT_LIST_DIR}/RecorderProtocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelorRecorderProxy.h ${CMAKE_CURRENT_LIST_DIR}/VelorRecorderProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelorRecorderConnector.h ${CMAKE_CURRENT_LIST_DIR}/VelorRecorderConnector.cpp
)
target_include_directories(presenter_recorderlink PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(presenter_recorderlink PUBLIC shell platform_service)
target_sources(presenter PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DocCamFrameSource.h ${CMAKE_CURRENT_LIST_DIR}/DocCamFrameSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelorRecorder.h ${CMAKE_CURRENT_LIST_DIR}/VelorRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordCtrlBase.h ${CMAKE_CURRENT_LIST_DIR}/RecordCtrlBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimerBase.h ${CMAKE_CURRENT_LIST_DIR}/TimerBase.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/RecordCtrlBase.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/TimerBase.ui
)
target_link_libraries(presenter PUBLIC presenter_recorderlink platform_recording platform_service platform_storagecheck)

# Camera recording: the recorder and its frame source, the link to the
# recorder program (connector and proxy), the record page and the time label.
target_sources(presenter PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RecorderProtocol.h ${CMAKE_CURRENT_LIST_DIR}/RecorderProtocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelorRecorderProxy.h ${CMAKE_CURRENT_LIST_DIR}/VelorRecorderProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelorRecorderConnector.h ${CMAKE_CURRENT_LIST_DIR}/VelorRecorderConnector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocCamFrameSource.h ${CMAKE_CURRENT_LIST_DIR}/DocCamFrameSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelorRecorder.h ${CMAKE_CURRENT_LIST_DIR}/VelorRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordCtrlBase.h ${CMAKE_CURRENT_LIST_DIR}/RecordCtrlBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimerBase.h ${CMAKE_CURRENT_LIST_DIR}/TimerBase.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/RecordCtrlBase.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/TimerBase.ui
)
target_link_libraries(presenter PUBLIC platform_recording platform_service platform_storagecheck)

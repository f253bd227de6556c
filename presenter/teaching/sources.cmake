# The teaching-tools page: spotlight and visor on and off.
target_sources(presenter PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TeachToolCtrlBase.h ${CMAKE_CURRENT_LIST_DIR}/TeachToolCtrlBase.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/TeachToolCtrlBase.ui
)

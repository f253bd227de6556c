# The file-name validator of the prefix fields.
target_sources(settings PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LineEditValidator.h ${CMAKE_CURRENT_LIST_DIR}/LineEditValidator.cpp
)

# Shared shapes of the build: one helper per repeated target kind.

# Every test's and journey's time limit is multiplied by this whole number.
# Sanitizer builds run several times slower (scripts/sanitize.sh sets it);
# a limit reached there is slowness, not a fault.
set(SUITE_TIMEOUT_SCALE 1 CACHE STRING "Multiplier for test and journey time limits")

# suite_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [TIMEOUT <s>])
# Builds a Qt Test executable and registers it with CTest. Every test runs
# offscreen with HOME and the XDG folders inside its own scratch folder, so no
# test touches the real user's files.
function(suite_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # Every test fails at once on a modal window it does not answer
  # (tests/common/ModalGuard.h).
  if(NOT TARGET test_modal_guard)
    add_library(test_modal_guard OBJECT ${CMAKE_SOURCE_DIR}/tests/common/ModalGuard.h
                                        ${CMAKE_SOURCE_DIR}/tests/common/ModalGuard.cpp)
    target_link_libraries(test_modal_guard PUBLIC Qt6::Test Qt6::Widgets)
  endif()
  target_link_libraries(${name} PRIVATE Qt6::Test test_modal_guard ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
  set(scratch ${CMAKE_BINARY_DIR}/test-home/${name})
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env
             HOME=${scratch}/home
             XDG_CONFIG_HOME=${scratch}/config
             XDG_DATA_HOME=${scratch}/data
             XDG_CACHE_HOME=${scratch}/cache
             XDG_RUNTIME_DIR=${scratch}/runtime
             TMPDIR=${scratch}/tmp
             QT_QPA_PLATFORM=offscreen
             QT_LOGGING_RULES=qt.qpa.*=false
             # No test reaches real cameras or the network unless it asks to.
             KIRU_CAMERA_BACKEND=none
             ${T_ENV}
             ${CMAKE_COMMAND} -DSCRATCH=${scratch} -DTEST_EXE=$<TARGET_FILE:${name}>
               -P ${CMAKE_SOURCE_DIR}/cmake/RunTest.cmake)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  math(EXPR T_TIMEOUT "${T_TIMEOUT} * ${SUITE_TIMEOUT_SCALE}")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  # Qt Test's own limit per test function comes first, at half of ctest's, so
  # that a hang names its function rather than only its program.
  math(EXPR function_timeout "${T_TIMEOUT} * 500")
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT QTEST_FUNCTION_TIMEOUT=${function_timeout})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# suite_add_bench(<name> SOURCES <files...> LIBS <targets...>)
# A benchmark program: prints its figures, asserts nothing, is not a test.
function(suite_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# suite_add_program(<name> SOURCES <files...> LIBS <targets...>)
# One of the suite's programs: built into <build>/bin beside its siblings and
# installed into <prefix>/bin.
function(suite_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# suite_add_helper_program(<name> ...): like a program, but lives in lib/kiru.
function(suite_add_helper_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/kiru)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBDIR}/kiru)
endfunction()

# suite_add_module(<name> SOURCES <files...> LIBS <targets...>)
# A library loaded when first needed (platform/system/SuiteModules.h):
# <build>/lib/kiru/libkiru_<name>.so, installed into lib/kiru. It exports only
# what it marks (its entry function) and binds its own symbols to itself, so
# the program's functions of the same name never stand in for its own.
function(suite_add_module name)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(kiru_${name} MODULE ${M_SOURCES})
  target_link_libraries(kiru_${name} PRIVATE ${M_LIBS})
  set_target_properties(kiru_${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/kiru
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(kiru_${name} PRIVATE -Wl,-Bsymbolic)
  install(TARGETS kiru_${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kiru)
endfunction()

# suite_add_tool(<name> ...): a test tool (simulators, file checkers); built
# into <build>/tools, never installed.
function(suite_add_tool name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endfunction()

# suite_expose_forms(<library>): headers of a library that include its
# generated form classes (ui_*.h) become usable by the library's users.
function(suite_expose_forms target)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
endfunction()

# suite_add_journey(<name> <script.py> [TIMEOUT <s>] [ENV <VAR=value...>])
# Registers an end-to-end journey (tests/journeys/README.md): the script runs
# with Debian's python3 and the journey driver on its path, in its own scratch
# folder, Xvfb and D-Bus session. The CTest name is journey_<name>; every
# journey carries the label "journey" (ctest -L journey, ctest -LE journey).
set(SUITE_JOURNEY_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with python3-pyatspi (Debian's)")
function(suite_add_journey name script)
  cmake_parse_arguments(J "" "TIMEOUT" "ENV" ${ARGN})
  if(NOT J_TIMEOUT)
    set(J_TIMEOUT 120)
  endif()
  math(EXPR J_TIMEOUT "${J_TIMEOUT} * ${SUITE_TIMEOUT_SCALE}")
  get_filename_component(script_path ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME journey_${name}
           COMMAND ${CMAKE_COMMAND} -E env
             KIRU_JOURNEY_BUILD=${CMAKE_BINARY_DIR}
             KIRU_JOURNEY_SCRATCH=${CMAKE_BINARY_DIR}/test-home/journey_${name}
             KIRU_JOURNEY_TIMEOUT=${J_TIMEOUT}
             KIRU_JOURNEY_TIME_SCALE=${SUITE_TIMEOUT_SCALE}
             PYTHONPATH=${CMAKE_SOURCE_DIR}/tests/journeys
             PYTHONDONTWRITEBYTECODE=1
             ${J_ENV}
             ${SUITE_JOURNEY_PYTHON} ${script_path})
  # The driver ends the journey itself at J_TIMEOUT, with the logs attached;
  # CTest's own limit is only the last resort.
  math(EXPR ctest_timeout "${J_TIMEOUT} + 60")
  set_tests_properties(journey_${name} PROPERTIES TIMEOUT ${ctest_timeout} LABELS journey)
endfunction()

# The translations of a sibling program: resources/languages/<prefix><code>.ts
# for each language the broker offers, compiled into
# <build>/share/kiru/languages/<code>/ (where ProgramTranslator finds them for
# programs run from the build tree), installed to
# <prefix>/share/kiru/languages/<code>/ and refreshed by the target `LUPDATE`
# (scripts/translations.py update --program <PROGRAM>; tests/shell checks them).
#   suite_add_program_translations(<target> PROGRAM <file prefix> LUPDATE <target>)
function(suite_add_program_translations target)
  cmake_parse_arguments(T "" "PROGRAM;LUPDATE" "" ${ARGN})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(ts_files)
  foreach(code IN ITEMS en_US zh_TW ja_JP ru_RU)
    set(ts ${CMAKE_SOURCE_DIR}/resources/languages/${T_PROGRAM}_${code}.ts)
    set_source_files_properties(${ts} PROPERTIES
      OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/share/kiru/languages/${code})
    list(APPEND ts_files ${ts})
    install(FILES ${CMAKE_BINARY_DIR}/share/kiru/languages/${code}/${T_PROGRAM}_${code}.qm
            DESTINATION ${CMAKE_INSTALL_DATADIR}/kiru/languages/${code})
  endforeach()
  qt_add_lrelease(${target} TS_FILES ${ts_files})
  add_custom_target(${T_LUPDATE}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/translations.py update
            --lupdate $<TARGET_FILE:Qt6::lupdate> --program ${T_PROGRAM}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    VERBATIM)
endfunction()

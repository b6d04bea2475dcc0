# suite_add_test(<target> LABEL <area> [<area> ...] SOURCES ... [LIBS ...] [POSTGRES])
#
# Builds one GoogleTest executable and registers its tests with CTest under the
# area's label (and further areas' labels, for tests that check two areas
# together). POSTGRES marks tests that need the throwaway PostgreSQL cluster:
# they also get the label "pg" and the cluster fixture. Programs that drive
# windows (they link platform_ui_testing) also get the label "windows", so a
# run can leave them out: ctest -LE windows.
#
# Every test program runs with a fresh home folder of its own (HOME and the
# XDG folders), made by SUITE_TEST_HOME and removed when the program ends.
set(SUITE_TEST_HOME ${CMAKE_CURRENT_LIST_DIR}/run-in-test-home)
include(${CMAKE_CURRENT_LIST_DIR}/SuitePrecompiledHeaders.cmake)

function(suite_add_test target)
  cmake_parse_arguments(ARG "POSTGRES" "" "LABEL;SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "suite_add_test(${target}): LABEL is required")
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} testsupport GTest::gtest GTest::gtest_main)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                             CROSSCOMPILING_EMULATOR ${SUITE_TEST_HOME})
  suite_test_headers(${target})
  suite_test_precompiled_headers(${target})

  # Fixtures beside the test: SUITE_TEST_DATA_DIR "/…/<module>/tests/data".
  target_compile_definitions(${target} PRIVATE
    SUITE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")

  set(labels ${ARG_LABEL})
  set(fixtures "")
  if("platform_ui_testing" IN_LIST ARG_LIBS)
    list(APPEND labels windows)
  endif()
  if(ARG_POSTGRES)
    list(APPEND labels pg)
    set(fixtures postgres)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${target}_TESTS
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

  # The discovery script flattens list values, so labels and fixtures are set
  # by a second script that runs after the discovered tests are added.
  set(properties_script ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
  file(WRITE ${properties_script}
    "foreach(test IN LISTS ${target}_TESTS)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")\n")
  if(fixtures)
    file(APPEND ${properties_script}
      "  set_tests_properties(\"\${test}\" PROPERTIES FIXTURES_REQUIRED ${fixtures})\n")
  endif()
  file(APPEND ${properties_script} "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_script})
endfunction()

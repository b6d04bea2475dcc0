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
#
# Every test has a time limit that holds on a busy machine of two cores in
# the sanitizer build: a test that passes it hangs.
set(SUITE_TEST_HOME ${CMAKE_CURRENT_LIST_DIR}/run-in-test-home)
set(SUITE_TEST_TIMEOUT 300)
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
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${SUITE_TEST_TIMEOUT})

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

# suite_add_test_runs(<target> <suffix> LABELS ... [ENVIRONMENT ...] [RESOURCE_LOCK <name>]
#                     [PREFIX <command> ...])
#
# Runs all the tests of a program made by suite_add_test once more as a whole
# (under PREFIX, with ENVIRONMENT), split into runs of at most
# SUITE_TESTS_PER_RUN tests (GoogleTest's shards), each a CTest test of its
# own: <target>_<suffix>, or <target>_<n>of<runs>_<suffix> when there are
# more. The split follows the discovered test list, so it grows with it.
set(SUITE_TESTS_PER_RUN 12)
function(suite_add_test_runs target suffix)
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "LABELS;ENVIRONMENT;PREFIX" ${ARGN})
  set(command "")
  foreach(word IN ITEMS ${SUITE_TEST_HOME} ${ARG_PREFIX} $<TARGET_FILE:${target}>)
    string(APPEND command " [==[${word}]==]")
  endforeach()
  string(JOIN ";" labels ${ARG_LABELS})
  string(JOIN ";" environment ${ARG_ENVIRONMENT})
  set(lock "")
  if(ARG_RESOURCE_LOCK)
    set(lock "RESOURCE_LOCK ${ARG_RESOURCE_LOCK}")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_${suffix}.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "\
list(LENGTH ${target}_TESTS count)
math(EXPR runs \"(\${count} + ${SUITE_TESTS_PER_RUN} - 1) / ${SUITE_TESTS_PER_RUN}\")
if(runs LESS 1)
  set(runs 1)
endif()
foreach(run RANGE 1 \${runs})
  math(EXPR shard \"\${run} - 1\")
  set(name ${target}_\${run}of\${runs}_${suffix})
  if(runs EQUAL 1)
    set(name ${target}_${suffix})
  endif()
  add_test(\${name}${command})
  set_tests_properties(\${name} PROPERTIES LABELS \"${labels}\" ${lock}
    TIMEOUT ${SUITE_TEST_TIMEOUT}
    ENVIRONMENT \"${environment};GTEST_TOTAL_SHARDS=\${runs};GTEST_SHARD_INDEX=\${shard}\")
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

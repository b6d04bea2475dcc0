# suite_add_test(<target> LABEL <area> [<area> ...] SOURCES ... [LIBS ...] [POSTGRES]
#                [TESTS_PER_RUN <n>])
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
# An entry is skipped only when its program ended well and every test it ran
# skipped: the launcher then ends with SUITE_TEST_SKIPPED. No entry reads its
# output for a skip, which would hide the program's failure.
#
# Every test has a time limit that holds on a busy machine of two cores in
# the sanitizer build: a test that passes it hangs. A run of several tests
# in the sanitizer build has twice that.
#
# With SUITE_WHOLE_PROGRAM_TESTS (the asan preset) a program's tests run
# together instead of each in a process of its own, whose start costs far
# more than most tests under the sanitizers: in runs of at most
# SUITE_TESTS_PER_RUN tests (TESTS_PER_RUN for a program whose tests start
# whole programs, so each run stays well within the limit), named <target>
# or <target>_<n>of<runs> (cmake/run-test-cases). A run fails when a test
# fails in it or a sanitizer reports; its output names the tests.
set(SUITE_TEST_HOME ${CMAKE_CURRENT_LIST_DIR}/run-in-test-home)
set(SUITE_LIST_TEST_CASES ${CMAKE_CURRENT_LIST_DIR}/list-test-cases.cmake)
set(SUITE_RUN_TEST_CASES ${CMAKE_CURRENT_LIST_DIR}/run-test-cases)
set(SUITE_TEST_SKIPPED 77)
set(SUITE_TEST_TIMEOUT 300)
# A run of several tests in the sanitizer build (SUITE_WHOLE_PROGRAM_TESTS):
# most of its time is the programs its tests start, and that time follows
# the machine's load.
set(SUITE_RUN_TIMEOUT 600)
set(SUITE_TESTS_PER_RUN 12)
option(SUITE_WHOLE_PROGRAM_TESTS "Run each test program's tests in a few processes, not one per test" OFF)
include(${CMAKE_CURRENT_LIST_DIR}/SuitePrecompiledHeaders.cmake)

function(suite_add_test target)
  cmake_parse_arguments(ARG "POSTGRES" "TESTS_PER_RUN" "LABEL;SOURCES;LIBS" ${ARGN})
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

  suite_list_test_cases(${target})
  if(SUITE_WHOLE_PROGRAM_TESTS)
    if(NOT ARG_TESTS_PER_RUN)
      set(ARG_TESTS_PER_RUN ${SUITE_TESTS_PER_RUN})
    endif()
    suite_add_program_runs(${target} "" ${ARG_TESTS_PER_RUN} LABELS ${labels}
      FIXTURES ${fixtures} ENVIRONMENT QT_QPA_PLATFORM=offscreen
      TEST_LIST ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.txt)
    return()
  endif()

  # Each test an entry of its own. Not gtest_discover_tests: it gives every
  # entry a skip expression, which wins over a failed status.
  string(JOIN ";" labels ${labels})
  set(fixture_property "")
  if(fixtures)
    set(fixture_property "FIXTURES_REQUIRED ${fixtures}")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_each.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "\
if(NOT DEFINED ${target}_TESTS)
  return()
endif()
foreach(test IN LISTS ${target}_TESTS)
  add_test(\"\${test}\" [==[${SUITE_TEST_HOME}]==] [==[$<TARGET_FILE:${target}>]==]
    \"--gtest_filter=\${test}\")
  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\" ${fixture_property}
    TIMEOUT ${SUITE_TEST_TIMEOUT} SKIP_RETURN_CODE ${SUITE_TEST_SKIPPED}
    ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# The list of a program's tests, <target>_TESTS, comes from the program itself
# after each build, into <target>_tests.txt.
function(suite_list_test_cases target)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.txt)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D LAUNCHER=${SUITE_TEST_HOME} -D PROGRAM=$<TARGET_FILE:${target}>
            -D OUTPUT=${list_file} -P ${SUITE_LIST_TEST_CASES}
    VERBATIM)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${script}
    "if(EXISTS [==[${list_file}]==])\n"
    "  file(STRINGS [==[${list_file}]==] ${target}_TESTS)\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# suite_add_test_runs(<target> <suffix> LABELS ... [ENVIRONMENT ...] [PREFIX <command> ...])
#
# Runs all the tests of a program made by suite_add_test once more as a whole
# (under PREFIX, with ENVIRONMENT), split into runs of at most
# SUITE_TESTS_PER_RUN tests (GoogleTest's shards), each a CTest test of its
# own: <target>_<suffix>, or <target>_<n>of<runs>_<suffix> when there are
# more. The split follows the program's test list, so it grows with it.
function(suite_add_test_runs target suffix)
  cmake_parse_arguments(ARG "" "" "LABELS;ENVIRONMENT;PREFIX" ${ARGN})
  suite_add_program_runs(${target} ${suffix} ${SUITE_TESTS_PER_RUN} LABELS ${ARG_LABELS}
    ENVIRONMENT ${ARG_ENVIRONMENT} PREFIX ${ARG_PREFIX})
endfunction()

# suite_add_program_runs(<target> <suffix> <tests per run> LABELS ... [FIXTURES ...]
#                        [ENVIRONMENT ...] [PREFIX <command> ...] [TEST_LIST <file>])
#
# Registers the runs of suite_add_test_runs; an empty suffix names them
# <target> or <target>_<n>of<runs>. With TEST_LIST (the program's tests, one
# a line) a run goes through SUITE_RUN_TEST_CASES instead of GoogleTest's
# shards. A run's COST is its number of tests, weighed by how much fewer the
# tests per run are than SUITE_TESTS_PER_RUN, so a parallel CTest starts the
# larger runs first.
function(suite_add_program_runs target suffix per_run)
  cmake_parse_arguments(ARG "" "TEST_LIST" "LABELS;FIXTURES;ENVIRONMENT;PREFIX" ${ARGN})
  set(command "")
  set(environment ${ARG_ENVIRONMENT})
  set(timeout ${SUITE_TEST_TIMEOUT})
  if(ARG_TEST_LIST)
    set(timeout ${SUITE_RUN_TIMEOUT})
    foreach(word IN ITEMS ${SUITE_RUN_TEST_CASES} ${ARG_TEST_LIST})
      string(APPEND command " [==[${word}]==]")
    endforeach()
    string(APPEND command " \${runs} \${run}")
  else()
    list(APPEND environment "GTEST_TOTAL_SHARDS=\${runs}" "GTEST_SHARD_INDEX=\${shard}")
  endif()
  foreach(word IN ITEMS ${SUITE_TEST_HOME} ${ARG_PREFIX} $<TARGET_FILE:${target}>)
    string(APPEND command " [==[${word}]==]")
  endforeach()
  string(JOIN ";" labels ${ARG_LABELS})
  string(JOIN ";" environment ${environment})
  set(fixtures "")
  if(ARG_FIXTURES)
    set(fixtures "FIXTURES_REQUIRED \"${ARG_FIXTURES}\"")
  endif()
  set(name_end "")
  if(suffix)
    set(name_end "_${suffix}")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}${name_end}_runs.cmake)
  # A program not built yet has no list; its discovery added a test saying so.
  file(GENERATE OUTPUT ${script} CONTENT "\
if(NOT DEFINED ${target}_TESTS)
  return()
endif()
list(LENGTH ${target}_TESTS count)
math(EXPR runs \"(\${count} + ${per_run} - 1) / ${per_run}\")
if(runs LESS 1)
  set(runs 1)
endif()
foreach(run RANGE 1 \${runs})
  math(EXPR shard \"\${run} - 1\")
  math(EXPR cost \"(\${count} - \${shard} + \${runs} - 1) / \${runs} * ${SUITE_TESTS_PER_RUN} / ${per_run}\")
  set(name ${target}_\${run}of\${runs}${name_end})
  if(runs EQUAL 1)
    set(name ${target}${name_end})
  endif()
  add_test(\${name}${command})
  set_tests_properties(\${name} PROPERTIES LABELS \"${labels}\" ${fixtures}
    TIMEOUT ${timeout} COST \${cost} SKIP_RETURN_CODE ${SUITE_TEST_SKIPPED}
    ENVIRONMENT \"${environment}\")
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

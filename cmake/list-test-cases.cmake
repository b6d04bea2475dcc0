# Writes the names of the GoogleTest tests of PROGRAM (run under LAUNCHER)
# into OUTPUT, one a line, leaving out disabled ones.
# Usage: cmake -D LAUNCHER=... -D PROGRAM=... -D OUTPUT=... -P list-test-cases.cmake
execute_process(COMMAND ${LAUNCHER} ${PROGRAM} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# "Suite." lines, each followed by its "  Test" lines; either may end in a
# comment on its parameter.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(tests "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+\\.)(  #.*)?$")
    set(suite ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  ([^ ]+)")
    set(test ${CMAKE_MATCH_1})
    if(NOT suite MATCHES "^DISABLED_|/DISABLED_" AND NOT test MATCHES "^DISABLED_")
      string(APPEND tests "${suite}${test}\n")
    endif()
  endif()
endforeach()
file(WRITE ${OUTPUT}.new "${tests}")
file(RENAME ${OUTPUT}.new ${OUTPUT})

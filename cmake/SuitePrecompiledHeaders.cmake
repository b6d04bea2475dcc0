# Test programs share one precompiled header of GoogleTest, the standard
# library and the Qt classes most tests use. It pays when nothing is cached:
# by default it is on when no ccache is in use (none found, or CCACHE_DISABLE
# set), since ccache cannot share objects built with a precompiled header
# between build trees. The ci preset keeps it off: with it gcc 12 reports
# false array bounds in string concatenations at -O2, and warnings are errors
# there.
include_guard(GLOBAL)

if(CCACHE_PROGRAM AND NOT "$ENV{CCACHE_DISABLE}")
  set(suite_pch_default OFF)
else()
  set(suite_pch_default ON)
endif()
option(SUITE_PRECOMPILED_HEADERS "Precompile the headers the test programs share" ${suite_pch_default})

# suite_test_precompiled_headers(<test target>)
function(suite_test_precompiled_headers target)
  if(NOT SUITE_PRECOMPILED_HEADERS)
    return()
  endif()
  # The header is built by a program of its own and reused by each test
  # program. The compiler refuses a precompiled header built with other
  # options or Qt module macros (QT_GUI_LIB…): every test program compiles
  # with the options of Qt Widgets, as the header does.
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  if(NOT TARGET suite_test_pch)
    set(source ${CMAKE_BINARY_DIR}/suite_test_pch.cpp)
    file(WRITE ${source} "int main() { return 0; }\n")
    add_executable(suite_test_pch ${source})
    target_link_libraries(suite_test_pch PRIVATE GTest::gtest Qt6::Widgets)
    set_target_properties(suite_test_pch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/pch)
    target_precompile_headers(suite_test_pch PRIVATE
      <algorithm> <filesystem> <fstream> <functional> <map> <memory> <optional> <sstream> <string>
      <vector> <gtest/gtest.h> <QApplication> <QImage> <QLineEdit> <QPushButton> <QString> <QWidget>)
  endif()
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
  target_precompile_headers(${target} REUSE_FROM suite_test_pch)
endfunction()

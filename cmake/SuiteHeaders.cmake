# suite_public_headers(<target> [FOLDERS <folder> ...])
#
# Gives a library an include folder of its own, <build>/include/<target>, that
# holds links to the headers of its source folders (by default the folder of
# the calling CMakeLists.txt), under their paths in the source tree, and makes
# it the target's public include directory. So `#include "velto/database.h"`
# resolves only in code that links veltolib: a file can include the headers of
# the libraries it links, and nothing else of the suite.
#
# suite_test_headers(<target>)
#
# Lets a test program, a stub plug-in or a test-support library include the
# support headers that live in the suite's tests/ folders.
include_guard(GLOBAL)

set(SUITE_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)
file(REMOVE_RECURSE ${SUITE_INCLUDE_ROOT})

# Links every header of <folder> (not of its sub-folders) below <root>.
function(suite_link_headers root folder)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
endfunction()

function(suite_public_headers target)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  if(NOT ARG_FOLDERS)
    file(RELATIVE_PATH ARG_FOLDERS ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(root ${SUITE_INCLUDE_ROOT}/${target})
  foreach(folder IN LISTS ARG_FOLDERS)
    suite_link_headers(${root} ${folder})
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The test headers of every module, once for the whole build.
set(SUITE_TEST_INCLUDE_ROOT ${SUITE_INCLUDE_ROOT}/tests)
foreach(module IN LISTS SUITE_MODULES)
  file(GLOB_RECURSE test_headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/${module}/*.h)
  list(FILTER test_headers INCLUDE REGEX "(^|/)tests/")
  foreach(header IN LISTS test_headers)
    get_filename_component(folder ${header} DIRECTORY)
    file(MAKE_DIRECTORY ${SUITE_TEST_INCLUDE_ROOT}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${SUITE_TEST_INCLUDE_ROOT}/${header} SYMBOLIC)
  endforeach()
endforeach()

function(suite_test_headers target)
  target_include_directories(${target} PRIVATE ${SUITE_TEST_INCLUDE_ROOT})
endfunction()

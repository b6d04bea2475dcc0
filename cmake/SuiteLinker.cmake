# Links with lld when it is installed (scripts/setup installs it): it links
# the suite's programs and test programs several times faster than ld.
find_program(SUITE_LLD ld.lld)
if(SUITE_LLD)
  add_link_options(-fuse-ld=lld)
  # gcc splits optimised functions into a hot and a cold part; in a program
  # linked by lld 14 an exception passing through such a cold part aborted
  # (seen in a test program of the batched ci build). Functions stay whole.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-reorder-blocks-and-partition)
  endif()
endif()

# A shared library's calls to its own functions bind when it is linked: the
# dynamic linker then looks up only what the library takes from others, at
# every start of every program.
add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-Wl,-Bsymbolic-functions>)

# What runs from the tree's bin/, lib/ or plug-in folder, laid out as
# installed, carries its installed search path from the start. The tree's own
# path would otherwise be padded with empty entries for the install step to
# rewrite, and an empty entry makes the dynamic linker look for every library
# in the current directory first.
function(suite_build_with_install_rpath directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL EXECUTABLE)
      get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    elseif(type STREQUAL SHARED_LIBRARY OR type STREQUAL MODULE_LIBRARY)
      get_target_property(folder ${target} LIBRARY_OUTPUT_DIRECTORY)
    else()
      continue()
    endif()
    # A library of lib/ finds the others beside it, installed as in the tree.
    if(type STREQUAL SHARED_LIBRARY AND folder STREQUAL CMAKE_LIBRARY_OUTPUT_DIRECTORY)
      set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
    if(folder STREQUAL CMAKE_RUNTIME_OUTPUT_DIRECTORY OR folder STREQUAL CMAKE_LIBRARY_OUTPUT_DIRECTORY
       OR folder STREQUAL SUITE_PLUGIN_OUTPUT_DIRECTORY)
      set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    suite_build_with_install_rpath(${folder})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL suite_build_with_install_rpath
               ${CMAKE_SOURCE_DIR})

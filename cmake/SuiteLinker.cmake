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

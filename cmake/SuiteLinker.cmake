# Links with lld when it is installed (scripts/setup installs it): it links
# the suite's programs and test programs several times faster than ld.
find_program(SUITE_LLD ld.lld)
if(SUITE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

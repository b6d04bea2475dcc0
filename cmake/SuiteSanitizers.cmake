# SUITE_SANITIZERS builds everything, plug-ins included, with AddressSanitizer
# and UndefinedBehaviorSanitizer; any report ends the program with an error.
# tools/asan adds the no-op dlclose preload and the leak suppressions the
# asan preset's test runs use; every program of the build carries the
# runtime defaults of tools/asan/default_options.cpp.
option(SUITE_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Gives every program defined in DIRECTORY and below the sanitizer defaults.
function(suite_sanitizer_defaults_for_programs directory)
  set(defaults ${CMAKE_SOURCE_DIR}/tools/asan/default_options.cpp)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${defaults})
      # Compiled on its own: the program's batches and shared header stay as they are.
      set_source_files_properties(${defaults} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    suite_sanitizer_defaults_for_programs(${subdirectory})
  endforeach()
endfunction()

if(SUITE_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Once every folder is read, so that every program is defined.
  cmake_language(DEFER CALL suite_sanitizer_defaults_for_programs ${CMAKE_SOURCE_DIR})
endif()

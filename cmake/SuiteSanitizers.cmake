# SUITE_SANITIZERS builds everything, plug-ins included, with AddressSanitizer
# and UndefinedBehaviorSanitizer; any report ends the program with an error.
# tools/asan adds the no-op dlclose preload and the leak suppressions the
# asan preset's test runs use.
option(SUITE_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SUITE_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# suite_add_plugin(<target> SOURCES ... [LIBS ...] [UI_SOURCES ... UI_LIBS ...]
#                  [FOLDER <dir>] [NO_INSTALL])
#
# Builds a plug-in library into the plug-in folder (by default the build
# tree's ${SUITE_PLUGIN_OUTPUT_DIRECTORY}) and registers its classes in that
# folder's registry.ini after every build; installing it registers it in the
# installed folder's registry as well. UI_SOURCES and UI_LIBS make its window
# library <target>_ui beside it, which the plug-in loads the first time it
# shows a window (platform/components/plugin_ui.h): the plug-in itself links
# no window toolkit. FOLDER and NO_INSTALL are for stub plug-ins of tests,
# which keep a registry of their own.
include_guard(GLOBAL)

function(suite_add_plugin target)
  cmake_parse_arguments(ARG "NO_INSTALL" "FOLDER" "SOURCES;LIBS;UI_SOURCES;UI_LIBS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${SUITE_PLUGIN_OUTPUT_DIRECTORY})
  endif()
  add_library(${target} MODULE ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE platform_components ${ARG_LIBS})
  # Only the entry points are exported: the rest binds when the plug-in is
  # linked, not at every load.
  set(export_list ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/plugin_exports.map)
  set(exports -Wl,--version-script=${export_list})
  target_link_options(${target} PRIVATE ${exports})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${export_list})
  # Installed plug-ins live in lib/<suite>/plugins and find the suite's libraries in lib/.
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${ARG_FOLDER}
    INSTALL_RPATH "$ORIGIN/../..")
  add_dependencies(${target} varnholt-register)
  set(libraries ${target})
  if(ARG_UI_SOURCES)
    add_library(${target}_ui MODULE ${ARG_UI_SOURCES})
    target_link_libraries(${target}_ui PRIVATE platform_components ${ARG_UI_LIBS})
    target_link_options(${target}_ui PRIVATE ${exports})
    set_property(TARGET ${target}_ui APPEND PROPERTY LINK_DEPENDS ${export_list})
    set_target_properties(${target}_ui PROPERTIES
      PREFIX ""
      LIBRARY_OUTPUT_DIRECTORY ${ARG_FOLDER}
      INSTALL_RPATH "$ORIGIN/../..")
    # Whatever needs the plug-in gets its windows too.
    add_dependencies(${target} ${target}_ui)
    list(APPEND libraries ${target}_ui)
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND varnholt-register ${ARG_FOLDER}/registry.ini $<TARGET_FILE_NAME:${target}>
    COMMENT "Registering the classes of ${target}"
    VERBATIM)

  if(ARG_NO_INSTALL)
    foreach(library IN LISTS libraries)
      suite_test_headers(${library})
    endforeach()
  else()
    set(destination lib/${SUITE_NAME}/plugins)
    install(TARGETS ${libraries} LIBRARY DESTINATION ${destination})
    set(register_code "
      execute_process(
        COMMAND \"$<TARGET_FILE:varnholt-register>\"
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/registry.ini\"
                \"$<TARGET_FILE_NAME:${target}>\"
        RESULT_VARIABLE result)
      if(result)
        message(FATAL_ERROR \"Registering ${target} failed\")
      endif()")
    # Registering loads the installed plug-in, which needs the suite's own
    # libraries in lib/: the step runs after every other install rule.
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY [==[${CMAKE_SOURCE_DIR}]==] CALL install CODE [==[${register_code}]==])")
  endif()
endfunction()

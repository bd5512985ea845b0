get_property(tarvola_plugin_targets GLOBAL PROPERTY TARVOLA_PLUGIN_TARGETS)
if(tarvola_plugin_targets AND TARGET Zeltmar)
  # Starts the program's plug-in host over the build's own "Plugins" folder,
  # so it is built after every plug-in and the installer.
  tarvola_test(plugins LIBS tarvola_host tarvola_platform tarvola_plugin_common)
  add_dependencies(test_plugins ${tarvola_plugin_targets} Zeltmar)
  target_compile_definitions(test_plugins PRIVATE TARVOLA_PROGRAM_DIR="${TARVOLA_OUTPUT_DIR}")
endif()
if(TARGET test_plugins AND TARGET tarvola_veldmar)
  # The rail tool's record, sets and outputs, linked from the module's library.
  target_link_libraries(test_plugins PRIVATE tarvola_veldmar)
endif()
if(TARGET test_plugins AND TARGET tarvola_sondrel)
  # The report services and their templates, linked from the module's library.
  target_link_libraries(test_plugins PRIVATE tarvola_sondrel)
endif()
if(TARGET test_plugins AND TARGET tarvola_dastrel)
  # The project-progress plug-in and its pages, linked from the module's library.
  target_link_libraries(test_plugins PRIVATE tarvola_dastrel)
endif()
if(TARGET test_plugins AND TARGET tarvola_brenlow)
  # The project query view and its brief, linked from the module's library.
  target_link_libraries(test_plugins PRIVATE tarvola_brenlow)
endif()
if(TARGET test_plugins AND TARGET tarvola_quilnet)
  # The chart object's draw routine and editor, linked from the module's library.
  target_link_libraries(test_plugins PRIVATE tarvola_quilnet)
endif()
if(TARGET test_plugins AND TARGET tarvola_morvath)
  # The feature model and its forms, linked from the module's library.
  target_link_libraries(test_plugins PRIVATE tarvola_morvath)
endif()
if(TARGET test_plugins AND TARGET tarvola_pellisk)
  # The bridge/culvert export model and its tab, linked from the module's
  # library; the tests stand in for the route's survey services.
  target_link_libraries(test_plugins PRIVATE tarvola_pellisk)
  target_include_directories(test_plugins PRIVATE ${PROJECT_SOURCE_DIR}/route)
endif()

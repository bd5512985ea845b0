if(TARGET orvix_app)
  # The walks through every command, window and object kind take minutes
  # each, the longest shard over ten under the sanitizers.
  tarvola_test(app LIBS orvix_app TIMEOUT 1800)
  # The library wiring the program does at start-up, shared with other test programs.
  target_sources(test_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/ShellInstallEnvironment.cpp)
endif()
# The gallery tests open the generated example projects.
if(TARGET test_app AND TARGET tarvola_refdata)
  add_dependencies(test_app tarvola_refdata)
endif()
# The program as installed: the walks start every plug-in from the Plugins
# folder and open the pictures, template files and explorer files shipped
# beside the executable.
if(TARGET test_app)
  get_property(tarvola_plugin_targets GLOBAL PROPERTY TARVOLA_PLUGIN_TARGETS)
  foreach(target ${tarvola_plugin_targets} Zeltmar tarvola_section_pictures tarvola_basket_pictures
                 tarvola_railway_pictures tarvola_explorer_files tarvola_pad_pictures tarvola_beam_pictures
                 tarvola_sondrel_template_files)
    if(TARGET ${target})
      add_dependencies(test_app ${target})
    endif()
  endforeach()
endif()

if(TARGET orvix_app)
  tarvola_test(app LIBS orvix_app)
  # The library wiring the program does at start-up, shared with other test programs.
  target_sources(test_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/ShellInstallEnvironment.cpp)
endif()
# The gallery tests open the generated example projects.
if(TARGET test_app AND TARGET tarvola_refdata)
  add_dependencies(test_app tarvola_refdata)
endif()
# The feature-modelling test reaches the plug-in through the Plugins folder.
if(TARGET test_app AND TARGET Morvath)
  add_dependencies(test_app Morvath Kestrin)
endif()

if(TARGET tarvola_shell)
  tarvola_test(shellgui LIBS tarvola_shell)
  # The library wiring the program does at start-up, shared with other test programs.
  target_sources(test_shellgui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/ShellInstallEnvironment.cpp)
endif()

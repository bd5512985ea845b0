if(TARGET tarvola_editor)
  tarvola_test(editor LIBS tarvola_editor)
  # The library wiring the program does at start-up, shared with other test programs.
  target_sources(test_editor PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/GeometryInstallEnvironment.cpp)
endif()
if(TARGET tarvola_editor_gui)
  tarvola_test(editorgui LIBS tarvola_editor_gui)
  target_sources(test_editorgui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/GeometryInstallEnvironment.cpp)
endif()

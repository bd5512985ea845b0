if(TARGET tarvola_geometry)
  tarvola_test(geometry LIBS tarvola_geometry)
  # The library wiring the program does at start-up, shared with other test programs.
  target_sources(test_geometry PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/GeometryInstallEnvironment.cpp)
endif()

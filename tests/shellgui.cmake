if(TARGET tarvola_shell)
  # The test environment wires the route services the shell's tests draw with.
  tarvola_test(shellgui LIBS tarvola_shell tarvola_route)
  # The library wiring the program does at start-up, shared with other test programs.
  target_sources(test_shellgui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/ShellInstallEnvironment.cpp)

  # A test plug-in that draws through the host's services: a module of its
  # own, not part of the test executable, built where the program never loads it.
  get_target_property(shellgui_test_sources test_shellgui SOURCES)
  list(FILTER shellgui_test_sources EXCLUDE REGEX "/shellgui/plugin/")
  set_property(TARGET test_shellgui PROPERTY SOURCES ${shellgui_test_sources})
  add_library(tarvola_testPageDrawPlugin MODULE ${CMAKE_CURRENT_SOURCE_DIR}/shellgui/plugin/PageDrawPlugin.cpp)
  target_link_libraries(tarvola_testPageDrawPlugin PRIVATE tarvola_host)
  set_target_properties(tarvola_testPageDrawPlugin PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TARVOLA_OUTPUT_DIR}/testplugins)
  add_dependencies(test_shellgui tarvola_testPageDrawPlugin)
  target_compile_definitions(test_shellgui PRIVATE TEST_PageDraw_PLUGIN="$<TARGET_FILE:tarvola_testPageDrawPlugin>")
  target_include_directories(test_shellgui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/shellgui/plugin)
endif()
if(TARGET test_shellgui AND TARGET tarvola_refdata)
  # The conversion dialog reads the generated reference project and workbooks.
  add_dependencies(test_shellgui tarvola_refdata)
endif()
if(TARGET test_shellgui AND TARGET tarvola_explorer_files)
  # The explorer types and the resource picture are written by the build.
  add_dependencies(test_shellgui tarvola_explorer_files)
endif()

if(TARGET tarvola_host)
  tarvola_test(host LIBS tarvola_host)

  # Test plug-in modules: not part of the test executable; built into a
  # folder of their own so the program never loads them.
  get_target_property(shell_test_sources test_host SOURCES)
  list(FILTER shell_test_sources EXCLUDE REGEX "/host/plugin/")
  set_property(TARGET test_host PROPERTY SOURCES ${shell_test_sources})
  foreach(plugin Echo Lazy)
    set(target tarvola_test${plugin}Plugin)
    add_library(${target} MODULE ${CMAKE_CURRENT_SOURCE_DIR}/host/plugin/${plugin}Plugin.cpp)
    target_link_libraries(${target} PRIVATE tarvola_host)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TARVOLA_OUTPUT_DIR}/testplugins)
    add_dependencies(test_host ${target})
    target_compile_definitions(test_host PRIVATE TEST_${plugin}_PLUGIN="$<TARGET_FILE:${target}>")
  endforeach()
  target_include_directories(test_host PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/host/plugin)
endif()

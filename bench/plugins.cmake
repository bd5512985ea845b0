if(TARGET Kestrin)
  pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
  # The line-format unit of the tools plug-in built into the benchmark (the
  # plug-in itself is a module that cannot be linked).
  file(GLOB_RECURSE bench_plugins_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/plugins/*.cpp)
  add_executable(bench_plugins ${bench_plugins_srcs} ${PROJECT_SOURCE_DIR}/plugins/kestrin/LineFormatP.cpp)
  target_include_directories(bench_plugins PRIVATE ${PROJECT_SOURCE_DIR}/plugins/kestrin)
  target_link_libraries(bench_plugins PRIVATE tarvola_host PkgConfig::PUGIXML benchmark::benchmark_main)
endif()

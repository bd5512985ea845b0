if(TARGET tarvola_bridge)
  file(GLOB_RECURSE bench_bridge_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/bridge/*.cpp)
  add_executable(bench_bridge ${bench_bridge_srcs})
  target_link_libraries(bench_bridge PRIVATE tarvola_bridge benchmark::benchmark_main)
  # The line-format stand-in of the tests gives the girder sections their text.
  target_include_directories(bench_bridge PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
endif()

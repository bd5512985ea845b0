if(TARGET tarvola_structure)
  file(GLOB_RECURSE bench_structure_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/structure/*.cpp)
  add_executable(bench_structure ${bench_structure_srcs})
  target_link_libraries(bench_structure PRIVATE tarvola_structure benchmark::benchmark_main)
endif()
if(TARGET bench_structure)
  # The tests' generated steel-pipe Bailey support.
  target_include_directories(bench_structure PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
endif()

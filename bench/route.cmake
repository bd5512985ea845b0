if(TARGET tarvola_route)
  add_executable(bench_route ${CMAKE_CURRENT_SOURCE_DIR}/route/RouteBench.cpp)
  target_link_libraries(bench_route PRIVATE tarvola_route benchmark::benchmark_main)
endif()

if(TARGET tarvola_route)
  file(GLOB_RECURSE bench_route_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/route/*.cpp)
  add_executable(bench_route ${bench_route_srcs})
  target_link_libraries(bench_route PRIVATE tarvola_route benchmark::benchmark_main)
  # GEOS clipping is the capping benchmark's baseline; without GEOS the
  # benchmark builds without it.
  find_package(GEOS CONFIG QUIET)
  if(TARGET GEOS::geos_c)
    target_link_libraries(bench_route PRIVATE GEOS::geos_c)
    target_compile_definitions(bench_route PRIVATE TARVOLA_BENCH_GEOS)
  endif()
endif()

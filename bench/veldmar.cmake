if(TARGET tarvola_veldmar)
  # The rail tool's recalculations and statistics, from the module's library.
  file(GLOB_RECURSE bench_veldmar_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/veldmar/*.cpp)
  add_executable(bench_veldmar ${bench_veldmar_srcs})
  target_link_libraries(bench_veldmar PRIVATE tarvola_veldmar benchmark::benchmark_main)
endif()

if(TARGET tarvola_tempworks)
  file(GLOB_RECURSE bench_tempworks_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tempworks/*.cpp)
  add_executable(bench_tempworks ${bench_tempworks_srcs})
  target_link_libraries(bench_tempworks PRIVATE tarvola_tempworks Eigen3::Eigen benchmark::benchmark_main)
  # The tests' trestle layout and sheet-pile profile.
  target_include_directories(bench_tempworks PRIVATE ${CMAKE_SOURCE_DIR}/tests/support
                                                     ${CMAKE_SOURCE_DIR}/tests/tempworks/sheetpile)
  # The crawler's numpy and scipy peer runs in an embedded Python (the
  # system's, where numpy and scipy are installed); without it the peer's
  # benchmark is left out.
  find_package(Python3 COMPONENTS Development.Embed)
  if(Python3_Development.Embed_FOUND)
    target_compile_definitions(bench_tempworks PRIVATE TARVOLA_SCIPY_PEER)
    target_link_libraries(bench_tempworks PRIVATE Python3::Python)
  endif()
  # The scaffold's pole stability curve comes from the reference project.
  if(TARGET tarvola_refdata)
    add_dependencies(bench_tempworks tarvola_refdata)
  endif()
endif()

if(TARGET orvix_app)
  add_executable(bench_app ${CMAKE_CURRENT_LIST_DIR}/app/StartupBench.cpp)
  target_link_libraries(bench_app PRIVATE orvix_app benchmark::benchmark)
endif()

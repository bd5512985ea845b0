if(TARGET tarvola_host)
  add_executable(bench_project_file ${CMAKE_CURRENT_LIST_DIR}/ProjectFileBench.cpp)
  target_link_libraries(bench_project_file PRIVATE tarvola_host SQLite::SQLite3 benchmark::benchmark)
endif()

if(TARGET tarvola_shell)
  add_executable(bench_shellgui ${CMAKE_CURRENT_SOURCE_DIR}/shellgui/PageRepaintBench.cpp
                                ${CMAKE_CURRENT_SOURCE_DIR}/shellgui/ProjectOpenBench.cpp)
  target_link_libraries(bench_shellgui PRIVATE tarvola_shell benchmark::benchmark)
endif()

if(TARGET tarvola_solver)
  tarvola_test(solver LIBS tarvola_solver)
endif()

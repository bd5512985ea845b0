if(TARGET tarvola_route)
  tarvola_test(route LIBS tarvola_route)
endif()

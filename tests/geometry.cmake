if(TARGET tarvola_geometry)
  tarvola_test(geometry LIBS tarvola_geometry)
endif()

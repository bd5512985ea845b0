if(TARGET tarvola_structure)
  tarvola_test(structure LIBS tarvola_structure)
endif()

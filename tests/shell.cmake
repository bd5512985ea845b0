if(TARGET tarvola_host)
  tarvola_test(shell LIBS tarvola_host)
endif()

if(TARGET tarvola_shell)
  tarvola_test(shellgui LIBS tarvola_shell)
endif()

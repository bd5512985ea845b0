if(TARGET tarvola_editor)
  tarvola_test(editor LIBS tarvola_editor)
endif()

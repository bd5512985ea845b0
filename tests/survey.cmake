if(TARGET tarvola_survey)
  tarvola_test(survey LIBS tarvola_survey)
endif()

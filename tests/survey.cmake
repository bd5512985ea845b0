if(TARGET tarvola_survey)
  tarvola_test(survey LIBS tarvola_survey)
endif()
# The GUI half's forms are driven over a drawing window of the shell.
if(TARGET tarvola_survey_gui AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/surveygui)
  tarvola_test(surveygui LIBS tarvola_survey_gui)
  target_sources(test_surveygui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/ShellInstallEnvironment.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/support/install/AreaGuiInstallEnvironment.cpp)
  target_compile_definitions(test_surveygui PRIVATE TARVOLA_GUI_INSTALL_HEADER="SurveyGuiInstall.h"
                             TARVOLA_GUI_INSTALL=InstallSurveyGui TARVOLA_GUI_UNINSTALL=UninstallSurveyGui)
  if(TARGET tarvola_refdata)
    add_dependencies(test_surveygui tarvola_refdata)
  endif()
endif()

if(TARGET tarvola_railway AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/railway)
  tarvola_test(railway LIBS tarvola_railway)
  target_sources(test_railway PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/GeometryInstallEnvironment.cpp)
endif()
# The GUI half's forms are driven over a drawing window of the shell.
if(TARGET tarvola_railway_gui AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/railwaygui)
  tarvola_test(railwaygui LIBS tarvola_railway_gui)
  target_sources(test_railwaygui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/ShellInstallEnvironment.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/support/install/AreaGuiInstallEnvironment.cpp)
  target_compile_definitions(test_railwaygui PRIVATE TARVOLA_GUI_INSTALL_HEADER="RailwayGuiInstall.h"
                             TARVOLA_GUI_INSTALL=InstallRailwayGui TARVOLA_GUI_UNINSTALL=UninstallRailwayGui)
  if(TARGET tarvola_refdata)
    add_dependencies(test_railwaygui tarvola_refdata)
  endif()
endif()
if(TARGET test_railwaygui AND TARGET tarvola_pad_pictures)
  add_dependencies(test_railwaygui tarvola_pad_pictures)
endif()

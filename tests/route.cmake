if(TARGET tarvola_route)
  tarvola_test(route LIBS tarvola_route)
endif()
# The GUI half's forms are driven over a drawing window of the shell.
if(TARGET tarvola_route_gui AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/routegui)
  tarvola_test(routegui LIBS tarvola_route_gui)
  target_sources(test_routegui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/ShellInstallEnvironment.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/support/install/AreaGuiInstallEnvironment.cpp)
  target_compile_definitions(test_routegui PRIVATE TARVOLA_GUI_INSTALL_HEADER="RouteGuiInstall.h"
                             TARVOLA_GUI_INSTALL=InstallRouteGui TARVOLA_GUI_UNINSTALL=UninstallRouteGui)
  if(TARGET tarvola_refdata)
    add_dependencies(test_routegui tarvola_refdata)
  endif()
endif()

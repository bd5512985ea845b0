if(TARGET tarvola_bridge AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bridge)
  tarvola_test(bridge LIBS tarvola_bridge)
  target_sources(test_bridge PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/GeometryInstallEnvironment.cpp)
endif()
# The GUI half's forms are driven over a drawing window of the shell.
if(TARGET tarvola_bridge_gui AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bridgegui)
  tarvola_test(bridgegui LIBS tarvola_bridge_gui)
  target_sources(test_bridgegui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/ShellInstallEnvironment.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/support/install/AreaGuiInstallEnvironment.cpp)
  target_compile_definitions(test_bridgegui PRIVATE TARVOLA_GUI_INSTALL_HEADER="BridgeGuiInstall.h"
                             TARVOLA_GUI_INSTALL=InstallBridgeGui TARVOLA_GUI_UNINSTALL=UninstallBridgeGui)
  if(TARGET tarvola_refdata)
    add_dependencies(test_bridgegui tarvola_refdata)
  endif()
endif()

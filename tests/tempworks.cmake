if(TARGET tarvola_tempworks AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tempworks)
  tarvola_test(tempworks LIBS tarvola_tempworks)
  target_sources(test_tempworks PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/GeometryInstallEnvironment.cpp)
  # The Bailey drawings and the scaffold's pole stability curve come from the
  # reference project.
  if(TARGET tarvola_refdata)
    add_dependencies(test_tempworks tarvola_refdata)
  endif()
endif()
# The GUI half's forms are driven over a drawing window of the shell; the
# cable forms' cases install the bridges' GUI half beside it.
if(TARGET tarvola_tempworks_gui AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tempworksgui)
  tarvola_test(tempworksgui LIBS tarvola_tempworks_gui tarvola_bridge_gui)
  target_sources(test_tempworksgui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/install/ShellInstallEnvironment.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/support/install/AreaGuiInstallEnvironment.cpp)
  target_compile_definitions(test_tempworksgui PRIVATE TARVOLA_GUI_INSTALL_HEADER="TempworksGuiInstall.h"
                             TARVOLA_GUI_INSTALL=InstallTempworksGui TARVOLA_GUI_UNINSTALL=UninstallTempworksGui)
  if(TARGET tarvola_refdata)
    add_dependencies(test_tempworksgui tarvola_refdata)
  endif()
endif()
if(TARGET test_tempworksgui AND TARGET tarvola_basket_pictures)
  add_dependencies(test_tempworksgui tarvola_basket_pictures)
endif()
# The support forms' Word reports are written by the report plug-in's
# library, from its templates beside the test program.
if(TARGET test_tempworksgui AND TARGET tarvola_sondrel)
  target_link_libraries(test_tempworksgui PRIVATE tarvola_sondrel)
  add_dependencies(test_tempworksgui tarvola_sondrel_template_files)
endif()

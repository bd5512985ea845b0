# Headers parsed by nearly every unit: precompiled once per target, or, with
# the precompiled headers off (the default), included ahead of every unit, so
# that a unit compiles the same either way.
set(TARVOLA_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <limits> <memory> <numbers> <utility>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QString> <QStringList>
    <QPointF> <QColor> <QImage> <QPainter>)
set(TARVOLA_PCH_WIDGETS
    <QApplication> <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit> <QComboBox>
    <QCheckBox> <QTableWidget> <QTabWidget> <QBoxLayout>)

# tarvola_common_headers(<target> <headers...>)
function(tarvola_common_headers target)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    return()
  endif()
  set(text "")
  foreach(h ${ARGN})
    string(APPEND text "#include ${h}\n")
  endforeach()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_common_headers.hxx)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${file}>")
endfunction()

# tarvola_library(<target> [LIBS <libs...>])
# A shared library made of every .cpp/.h below the calling folder but its
# gui/ folder (or the folders named in DIRS, relative to it). The folder itself is the include
# root, so headers are included as "records/PubTypes.h".
function(tarvola_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;DIRS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  set(srcs)
  foreach(d ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h)
    list(APPEND srcs ${found})
  endforeach()
  # An area's GUI half in gui/ is a library of its own.
  if(ARG_DIRS STREQUAL ".")
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(\\./)?gui/")
  endif()
  add_library(${target} SHARED ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  # Widget headers join the precompiled set only where the library links
  # widgets: calculation libraries never see them.
  set(pch ${TARVOLA_PCH_HEADERS})
  if("Qt6::Widgets" IN_LIST ARG_LIBS)
    list(APPEND pch ${TARVOLA_PCH_WIDGETS})
  endif()
  tarvola_common_headers(${target} ${pch})
endfunction()

# tarvola_test(<folder> LIBS <libs...> [TIMEOUT <seconds>])
# One GoogleTest executable of every .cpp below tests/<folder>; each test
# case becomes one CTest test, run headless.
function(tarvola_test folder)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  string(REPLACE "/" "_" name "test_${folder}")
  add_executable(${name} ${srcs})
  # support/gui: the fixtures of the GUI test programs (a drawing window, a
  # dispatched form, the editing session).
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support ${CMAKE_CURRENT_SOURCE_DIR}/support/gui
                                             ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tarvola_testsupport GTest::gtest GTest::gmock Qt6::Test)
  tarvola_common_headers(${name} ${TARVOLA_PCH_HEADERS} ${TARVOLA_PCH_WIDGETS} <gtest/gtest.h> <QTest>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${TARVOLA_OUTPUT_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARVOLA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
               TIMEOUT ${ARG_TIMEOUT})
  tarvola_label_office_tests(${name} ${srcs})
endfunction()

# The test cases whose bodies run LibreOffice (the helpers of
# tests/support/LibreOfficeSupport.h) get the CTest label "office", so a run
# can leave them out (ctest -LE office) or take only them. The cases are
# found in the sources at configure time; the labels are set at test time,
# after the discovered tests exist.
function(tarvola_label_office_tests target)
  set(office)
  foreach(src ${ARGN})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    file(READ ${src} text)
    if(NOT text MATCHES "ConvertWithLibreOffice|LibreOfficeProgram")
      continue()
    endif()
    file(STRINGS ${src} lines)
    set(current)
    foreach(line IN LISTS lines)
      if(line MATCHES "^TEST(_F|_P)?\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\)")
        set(current "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
      elseif(current AND line MATCHES "ConvertWithLibreOffice|LibreOfficeProgram")
        list(APPEND office ${current})
        set(current)
      endif()
    endforeach()
  endforeach()
  if(NOT office)
    return()
  endif()
  list(REMOVE_DUPLICATES office)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_office_labels.cmake)
  file(WRITE ${script} "set_tests_properties(${office} PROPERTIES LABELS office)\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# tarvola_library(<target> [LIBS <libs...>])
# A shared library made of every .cpp/.h below the calling folder (or the
# folders named in DIRS, relative to it). The folder itself is the include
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
  add_library(${target} SHARED ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# tarvola_test(<folder> LIBS <libs...>)
# One GoogleTest executable of every .cpp below tests/<folder>; each test
# case becomes one CTest test, run headless.
function(tarvola_test folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  string(REPLACE "/" "_" name "test_${folder}")
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tarvola_testsupport GTest::gtest GTest::gmock Qt6::Test)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${TARVOLA_OUTPUT_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARVOLA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
               TIMEOUT 300)
endfunction()

# Fuzz targets of the readers of outside input: tests/fuzz/<Name>Fuzz.cpp,
# each with a seed corpus in tests/fuzz/corpus/<name> (the snake-case name).
#
# Ordinary build: each target is linked with a small replay driver and the
# corpus is replayed as a CTest test (fuzz_replay_<name>).
# Fuzzing build (clang, -DTARVOLA_FUZZ=ON, every library instrumented by the
# top-level CMakeLists): fuzz_<name> are libFuzzer executables; scripts/fuzz.sh
# builds and runs them.
if(NOT TARGET tarvola_host)
  return()
endif()
# Every calculation library a reader of outside input lives in.
set(fuzz_libs tarvola_host Qt6::Core)
foreach(lib tarvola_geometry tarvola_editor tarvola_route tarvola_survey)
  if(TARGET ${lib})
    list(APPEND fuzz_libs ${lib})
  endif()
endforeach()
# A sanitizer build with clang makes the libFuzzer executables as well, on
# libraries without coverage instrumentation: scripts/fuzz-ci.sh runs each
# for a few seconds there (a fault found in seconds fails the run);
# scripts/fuzz.sh fuzzes for long on fully instrumented libraries.
set(fuzz_executables ${TARVOLA_FUZZ})
if(TARVOLA_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(fuzz_executables ON)
endif()
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*Fuzz.cpp)
foreach(src ${fuzz_sources})
  get_filename_component(base ${src} NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" base ${base})
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" name ${base})
  string(TOLOWER ${name} name)
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  if(fuzz_executables)
    add_executable(fuzz_${name} ${src})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${fuzz_libs})
  endif()
  add_executable(fuzz_replay_${name} ${src} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/FuzzReplayMain.cpp)
  target_link_libraries(fuzz_replay_${name} PRIVATE ${fuzz_libs})
  add_test(NAME fuzz_replay_${name} COMMAND fuzz_replay_${name} ${corpus})
  set_tests_properties(fuzz_replay_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endforeach()
# The rail tool's measurement readers live in its plug-in's library.
if(TARGET fuzz_replay_veldmar_measurement AND TARGET tarvola_veldmar)
  target_link_libraries(fuzz_replay_veldmar_measurement PRIVATE tarvola_veldmar)
  if(TARGET fuzz_veldmar_measurement)
    target_link_libraries(fuzz_veldmar_measurement PRIVATE tarvola_veldmar)
  endif()
endif()
# The data-set reader lives in the rail tool's plug-in library as well.
if(TARGET fuzz_replay_veldmar_dts AND TARGET tarvola_veldmar)
  target_link_libraries(fuzz_replay_veldmar_dts PRIVATE tarvola_veldmar)
  if(TARGET fuzz_veldmar_dts)
    target_link_libraries(fuzz_veldmar_dts PRIVATE tarvola_veldmar)
  endif()
endif()
# The chart and line-format readers live in the tools plug-in, a module:
# their sources are built into the targets that read them.
set(kestrin_dir ${CMAKE_CURRENT_SOURCE_DIR}/../plugins/kestrin)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
foreach(name chart_object line_format)
  foreach(t fuzz_replay_${name} fuzz_${name})
    if(TARGET ${t})
      target_sources(${t} PRIVATE ${kestrin_dir}/LineFormatP.cpp ${kestrin_dir}/QuilnetP.cpp)
      target_include_directories(${t} PRIVATE ${kestrin_dir})
      target_link_libraries(${t} PRIVATE tarvola_platform PkgConfig::PUGIXML)
    endif()
  endforeach()
endforeach()
# The tendon record's readers live in the bridge and structure libraries.
foreach(t fuzz_replay_tendon_record fuzz_tendon_record)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE tarvola_bridge tarvola_structure)
  endif()
endforeach()

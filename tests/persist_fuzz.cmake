# libFuzzer target of the stream and text-file readers. Built only in a
# clang build configured with -DTARVOLA_FUZZ=ON, e.g.
#   CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTARVOLA_FUZZ=ON
#   cmake --build build-fuzz --target fuzz_persist_readers
option(TARVOLA_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(TARVOLA_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND TARGET tarvola_core)
  target_compile_options(tarvola_core PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(tarvola_core PRIVATE -fsanitize=address,undefined)
  add_executable(fuzz_persist_readers ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/PersistReadersFuzz.cpp)
  target_compile_options(fuzz_persist_readers PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_persist_readers PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_persist_readers PRIVATE tarvola_core)
endif()

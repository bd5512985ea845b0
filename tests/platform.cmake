if(TARGET tarvola_platform)
  tarvola_test(platform LIBS tarvola_platform)
  # The tests build small .xlsx containers of their own.
  pkg_check_modules(TEST_LIBZIP REQUIRED IMPORTED_TARGET libzip)
  target_link_libraries(test_platform PRIVATE PkgConfig::TEST_LIBZIP)
endif()

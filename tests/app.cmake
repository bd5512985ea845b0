if(TARGET orvix_app)
  tarvola_test(app LIBS orvix_app)
endif()

# The termination-signal handler.
selvanta_test(platform_signals_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TerminationSignalsTest.cpp
  LIBS selvanta_platform)

# The chart filter dialogs, the chart file editor and the chart tables dialog.
selvanta_test(chart_table_dialogs_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EntryDialogs.h ${CMAKE_CURRENT_LIST_DIR}/ChartFilterTest.cpp
  LIBS selvanta_dialogs selvanta_testprogram Qt6::Test)

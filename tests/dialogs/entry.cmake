# The chart entry dialog, the date, time and place dialogs and the open chart dialog.
selvanta_test(entry_dialogs_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EntryDialogs.h ${CMAKE_CURRENT_LIST_DIR}/NewChartDlgTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DateTimeDlgTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SunReturnDlgTest.cpp
  LIBS selvanta_dialogs selvanta_testprogram Qt6::Test)

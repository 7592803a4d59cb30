# The sections dialog of the text windows.
selvanta_test(display_dialog_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DisplayDlgTest.cpp
  LIBS selvanta_dialogs selvanta_testprogram Qt6::Test)

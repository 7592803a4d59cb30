# The page setup of printed text pages.
selvanta_test(page_setup_dialog_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PageSetupDlgTest.cpp
  LIBS selvanta_dialogs selvanta_testprogram Qt6::Test)

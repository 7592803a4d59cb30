# The dialog kit, the help viewer and editor and the information windows.
selvanta_test(help_dialogs_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HelpDlgTest.cpp ${CMAKE_CURRENT_LIST_DIR}/HelpEditTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/InfoDlgTest.cpp
  LIBS selvanta_dialogs selvanta_testprogram Qt6::Test)

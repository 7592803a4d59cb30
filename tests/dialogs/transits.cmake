# The transits and previsions dialogs and the transit choice dialog.
selvanta_test(transit_dialogs_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EntryDialogs.h ${CMAKE_CURRENT_LIST_DIR}/TransitDialogsTest.cpp
  LIBS selvanta_dialogs selvanta_testprogram Qt6::Test)

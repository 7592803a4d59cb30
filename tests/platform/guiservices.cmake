# The command guard and the replaceable message boxes.
selvanta_test(platform_ui_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GuiServicesTest.cpp
  LIBS selvanta_platform_ui Qt6::Test)

# The fixed stars and extra points editor and the chart setup.
selvanta_test(stars_dialogs_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrefsFixture.h ${CMAKE_CURRENT_LIST_DIR}/StarsFixture.h
          ${CMAKE_CURRENT_LIST_DIR}/StarFileDlgTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartSetupTest.cpp
  LIBS selvanta_dialogs selvanta_testprogram Qt6::Test)

# The preferences, the chart-object settings and the language and formats dialog.
selvanta_test(prefs_dialogs_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrefsFixture.h ${CMAKE_CURRENT_LIST_DIR}/PlanetDlgTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/OptionsDlgTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LanguageDlgTest.cpp
  LIBS selvanta_dialogs selvanta_testprogram Qt6::Test)

# The preferences, the chart-object settings and the language and formats dialog.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RadioGroup.cpp ${CMAKE_CURRENT_LIST_DIR}/RadioGroup.h
  ${CMAKE_CURRENT_LIST_DIR}/PlanetDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/PlanetDlg.h ${CMAKE_CURRENT_LIST_DIR}/PlanetDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/LanguageDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/LanguageDlg.h ${CMAKE_CURRENT_LIST_DIR}/LanguageDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/OptionsDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/OptionsDlg.h ${CMAKE_CURRENT_LIST_DIR}/OptionsDlg.ui
)

# Chart tables: the filter dialogs, the chart file editor and the chart tables dialog.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FilterFieldDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/FilterFieldDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/FilterFieldDlg.ui ${CMAKE_CURRENT_LIST_DIR}/FilterPlanetDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/ChartTableDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartTableDlg.h ${CMAKE_CURRENT_LIST_DIR}/ChartTableDlg.ui
)
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ChartDBDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartDBDlg.h ${CMAKE_CURRENT_LIST_DIR}/ChartDBDlg.ui
)

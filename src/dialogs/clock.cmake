# The clock dialog and the transit line-graph dialog.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ClockDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/ClockDlg.h ${CMAKE_CURRENT_LIST_DIR}/ClockDlg.ui
)
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TransLineGraphDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/TransLineGraphDlg.h ${CMAKE_CURRENT_LIST_DIR}/TransLineGraphDlg.ui
)

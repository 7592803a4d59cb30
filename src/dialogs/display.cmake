# The choice and order of a text window's sections.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DisplayDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/DisplayDlg.h ${CMAKE_CURRENT_LIST_DIR}/DisplayDlg.ui
)

# The page setup of printed text pages.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PageSetupDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/PageSetupDlg.h ${CMAKE_CURRENT_LIST_DIR}/PageSetupDlg.ui
)

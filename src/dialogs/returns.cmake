# The solar-return dialog.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SunReturnDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/SunReturnDlg.h ${CMAKE_CURRENT_LIST_DIR}/SunReturnDlg.ui
)

# The transits and previsions dialogs and the transit choice dialog.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TransitsDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/TransitsDlg.h ${CMAKE_CURRENT_LIST_DIR}/TransitsDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/PrevisionsDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/PrevisionsDlg.h ${CMAKE_CURRENT_LIST_DIR}/PrevisionsDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/TransChooseDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/TransChooseDlg.h ${CMAKE_CURRENT_LIST_DIR}/TransChooseDlg.ui
)

# The shared dialog kit (button texts and Help), the help viewer and editor,
# and the information windows.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DialogButtons.cpp ${CMAKE_CURRENT_LIST_DIR}/DialogButtons.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageText.cpp ${CMAKE_CURRENT_LIST_DIR}/LanguageText.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/HelpDlg.h ${CMAKE_CURRENT_LIST_DIR}/HelpDlg.ui
)

# The shared dialog kit (button texts and Help), the help viewer and editor,
# the information windows and the about box.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DialogButtons.cpp ${CMAKE_CURRENT_LIST_DIR}/DialogButtons.h
  ${CMAKE_CURRENT_LIST_DIR}/DialogFrame.cpp ${CMAKE_CURRENT_LIST_DIR}/DialogFrame.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageText.cpp ${CMAKE_CURRENT_LIST_DIR}/LanguageText.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/HelpDlg.h ${CMAKE_CURRENT_LIST_DIR}/HelpDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/HelpEdit.cpp ${CMAKE_CURRENT_LIST_DIR}/HelpEdit.h ${CMAKE_CURRENT_LIST_DIR}/HelpEdit.ui
  ${CMAKE_CURRENT_LIST_DIR}/InfoDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/InfoDlg.h ${CMAKE_CURRENT_LIST_DIR}/InfoDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/ExInfoDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/ExInfoDlg.h ${CMAKE_CURRENT_LIST_DIR}/ExInfoDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/AboutBox.cpp ${CMAKE_CURRENT_LIST_DIR}/AboutBox.h
)

# Entering, modifying and opening charts: the chart entry dialog, the date,
# time and place dialogs and the open chart dialog.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DateEdit.cpp ${CMAKE_CURRENT_LIST_DIR}/DateEdit.h
  ${CMAKE_CURRENT_LIST_DIR}/PlaceFields.cpp ${CMAKE_CURRENT_LIST_DIR}/PlaceFields.h
  ${CMAKE_CURRENT_LIST_DIR}/CitySearch.cpp ${CMAKE_CURRENT_LIST_DIR}/CitySearch.h
  ${CMAKE_CURRENT_LIST_DIR}/NewChartDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/NewChartDlg.h ${CMAKE_CURRENT_LIST_DIR}/NewChartDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/CityChDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/CityChDlg.h ${CMAKE_CURRENT_LIST_DIR}/CityChDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/DateTimeDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/DateTimeDlg.h ${CMAKE_CURRENT_LIST_DIR}/DateTimeDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/OpenChartDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/OpenChartDlg.h ${CMAKE_CURRENT_LIST_DIR}/OpenChartDlg.ui
)

# The atlas editors: countries and states, localities, time-zone tables.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AtlasEditor.cpp ${CMAKE_CURRENT_LIST_DIR}/AtlasEditor.h
  ${CMAKE_CURRENT_LIST_DIR}/AtlasNames.cpp ${CMAKE_CURRENT_LIST_DIR}/AtlasNames.h
  ${CMAKE_CURRENT_LIST_DIR}/CountryDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/CountryDlg.h ${CMAKE_CURRENT_LIST_DIR}/CountryDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/CityFileDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/CityFileDlg.h ${CMAKE_CURRENT_LIST_DIR}/CityFileDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/NewCityDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/NewCityDlg.h ${CMAKE_CURRENT_LIST_DIR}/NewCityDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/TimeFileDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/TimeFileDlg.h ${CMAKE_CURRENT_LIST_DIR}/TimeFileDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/StateFileDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/StateFileDlg.h ${CMAKE_CURRENT_LIST_DIR}/StateFileDlg.ui
)

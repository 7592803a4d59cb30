# The fixed stars and extra points editor and the chart setup.
list(APPEND SELVANTA_DIALOGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StarCatalogue.cpp ${CMAKE_CURRENT_LIST_DIR}/StarCatalogue.h
  ${CMAKE_CURRENT_LIST_DIR}/StarFileDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/StarFileDlg.h ${CMAKE_CURRENT_LIST_DIR}/StarFileDlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/ChartSetup.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartSetup.h ${CMAKE_CURRENT_LIST_DIR}/ChartSetup.ui
)

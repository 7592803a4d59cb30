# The table dataset and the data module: sources for selvanta_storage.
# Included by src/storage/CMakeLists.txt.
set(SELVANTA_DATASET_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Data.cpp ${CMAKE_CURRENT_LIST_DIR}/Data.h
  ${CMAKE_CURRENT_LIST_DIR}/IBTable2.cpp ${CMAKE_CURRENT_LIST_DIR}/IBTable2.h
  ${CMAKE_CURRENT_LIST_DIR}/TextSource.h
)

# Tests of the dataset framework (included by tests/platform/CMakeLists.txt).
selvanta_test(dataset_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataSetTest.cpp
  LIBS selvanta_platform selvanta_storage selvanta_testdata)

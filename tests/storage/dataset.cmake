# Tests of the table dataset and the data module (included by tests/storage/CMakeLists.txt).
selvanta_test(table_dataset_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataModuleFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/TableDatasetTest.cpp
  LIBS selvanta_storage selvanta_testdata)

selvanta_test(data_module_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataModuleFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/DataModuleTest.cpp
  LIBS selvanta_storage selvanta_testdata)

selvanta_test(data_controls_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataModuleFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/DataControlsTest.cpp
  LIBS selvanta_storage selvanta_platform_widgets selvanta_testdata Qt6::Test
  GUI)

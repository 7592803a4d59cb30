# Tests of chart rows, chart tables, recalculation and the time-zone lookup.
selvanta_test(chart_storage_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataModuleFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/ChartRowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindAdjustTest.cpp
  LIBS selvanta_storage selvanta_calc selvanta_testdata)
target_compile_definitions(chart_storage_tests PRIVATE
  SELVANTA_ATLAS_CASES="${PROJECT_SOURCE_DIR}/data/tools/atlas/cases.csv")
target_link_libraries(chart_storage_tests PRIVATE selvanta_datagen)

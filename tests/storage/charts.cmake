# Tests of chart rows, chart tables, recalculation, the time-zone lookup and the atlas names.
selvanta_test(chart_storage_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataModuleFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/ChartRowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindAdjustTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AtlasNamesTest.cpp
  LIBS selvanta_storage selvanta_calc selvanta_testdata)
target_compile_definitions(chart_storage_tests PRIVATE
  SELVANTA_ATLAS_CASES="${PROJECT_SOURCE_DIR}/data/tools/atlas/cases.csv"
  SELVANTA_ATLAS_NAMES="${PROJECT_SOURCE_DIR}/data/tools/atlas/typed_names.csv")
target_link_libraries(chart_storage_tests PRIVATE selvanta_datagen selvanta_atlascheck)

# Tests of the options, the configuration file and the language texts.
# Included by tests/storage/CMakeLists.txt.
selvanta_test(options_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/IniFileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LanguageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionItemTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionsTest.cpp
  LIBS selvanta_storage)

selvanta_test(options_data_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataModuleFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/LanguageTablesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlanetRowsTest.cpp
  LIBS selvanta_storage selvanta_testdata)

# Options, configuration file and language texts: sources for selvanta_storage.
# Included by src/storage/CMakeLists.txt.
set(SELVANTA_OPTIONS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DocumentRoot.cpp ${CMAKE_CURRENT_LIST_DIR}/DocumentRoot.h
  ${CMAKE_CURRENT_LIST_DIR}/IniFile.cpp ${CMAKE_CURRENT_LIST_DIR}/IniFile.h
  ${CMAKE_CURRENT_LIST_DIR}/Language.cpp ${CMAKE_CURRENT_LIST_DIR}/Language.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageTables.cpp ${CMAKE_CURRENT_LIST_DIR}/LanguageTables.h
  ${CMAKE_CURRENT_LIST_DIR}/OptionItem.cpp ${CMAKE_CURRENT_LIST_DIR}/OptionItem.h
  ${CMAKE_CURRENT_LIST_DIR}/Options.cpp ${CMAKE_CURRENT_LIST_DIR}/PCOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Options.h
  ${CMAKE_CURRENT_LIST_DIR}/PlanetRows.cpp ${CMAKE_CURRENT_LIST_DIR}/PlanetRows.h
)


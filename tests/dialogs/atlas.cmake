# The atlas editors, driven as a person does; committed rows read back
# through a second attachment.
selvanta_test(atlas_dialogs_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AtlasFixture.h ${CMAKE_CURRENT_LIST_DIR}/CountryStateTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LocalityTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TimeZoneTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PlaceRangeTest.cpp
  LIBS selvanta_dialogs selvanta_testprogram Qt6::Test)

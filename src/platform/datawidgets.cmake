# Data-aware widgets: grid, label, lookup list, field binder and navigator (need Qt Widgets).
add_library(selvanta_platform_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DataErrorMessages.cpp ${CMAKE_CURRENT_LIST_DIR}/DataErrorMessages.h
  ${CMAKE_CURRENT_LIST_DIR}/DataLabel.cpp ${CMAKE_CURRENT_LIST_DIR}/DataLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/DbGrid.cpp ${CMAKE_CURRENT_LIST_DIR}/DbGrid.h
  ${CMAKE_CURRENT_LIST_DIR}/LookupList.cpp ${CMAKE_CURRENT_LIST_DIR}/LookupList.h
  ${CMAKE_CURRENT_LIST_DIR}/DbNavigator.cpp ${CMAKE_CURRENT_LIST_DIR}/DbNavigator.h
  ${CMAKE_CURRENT_LIST_DIR}/FieldBinder.cpp ${CMAKE_CURRENT_LIST_DIR}/FieldBinder.h
)
target_include_directories(selvanta_platform_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(selvanta_platform_widgets PUBLIC selvanta_platform selvanta_platform_ui Qt6::Widgets)

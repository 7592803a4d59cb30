# GUI services: the command guard, message boxes and dialogs, replaceable so
# tests run headless. A target of its own, because it needs Qt Widgets.
add_library(selvanta_platform_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CommandGuard.cpp ${CMAKE_CURRENT_LIST_DIR}/CommandGuard.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageService.cpp ${CMAKE_CURRENT_LIST_DIR}/MessageService.h
  ${CMAKE_CURRENT_LIST_DIR}/DialogService.cpp ${CMAKE_CURRENT_LIST_DIR}/DialogService.h
  ${CMAKE_CURRENT_LIST_DIR}/PrinterUse.cpp ${CMAKE_CURRENT_LIST_DIR}/PrinterUse.h
  ${CMAKE_CURRENT_LIST_DIR}/BusyCursor.h
)
target_include_directories(selvanta_platform_ui PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(selvanta_platform_ui PUBLIC selvanta_model Qt6::Widgets Qt6::PrintSupport)

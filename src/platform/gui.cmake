# Platform stand-ins that need Qt's GUI module (colours) but no widgets.
add_library(selvanta_platform_gui STATIC
  StoredColor.cpp StoredColor.h
)
target_include_directories(selvanta_platform_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(selvanta_platform_gui PUBLIC Qt6::Gui)

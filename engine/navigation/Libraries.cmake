find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(kestrum_engine SYSTEM PRIVATE ${RECAST_INCLUDE_DIR})
target_link_libraries(kestrum_engine PRIVATE Recast Detour)

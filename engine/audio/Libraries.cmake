pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
target_link_libraries(kestrum_engine PRIVATE PkgConfig::OPENAL)

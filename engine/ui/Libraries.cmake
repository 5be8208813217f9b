pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET freetype2 stb)
target_link_libraries(kestrum_engine PRIVATE PkgConfig::FONTS)

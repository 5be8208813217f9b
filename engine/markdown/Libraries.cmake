pkg_check_modules(MD4C REQUIRED IMPORTED_TARGET md4c)
target_link_libraries(kestrum_engine PRIVATE PkgConfig::MD4C)

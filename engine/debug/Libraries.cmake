pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui stb)
target_link_libraries(kestrum_engine PRIVATE PkgConfig::IMGUI)

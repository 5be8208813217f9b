pkg_check_modules(RENDER REQUIRED IMPORTED_TARGET glesv2 sdl2 SDL2_image)
target_link_libraries(kestrum_engine PRIVATE PkgConfig::RENDER)

# FFmpeg brings some 130 libraries with it, so it is kept in a module that is loaded when a video is first played.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswscale)
add_library(kestrum-video MODULE ${CMAKE_CURRENT_LIST_DIR}/module/FfmpegDecoder.cpp)
target_include_directories(kestrum-video PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrum-video PRIVATE PkgConfig::FFMPEG)
set_target_properties(kestrum-video PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

add_dependencies(kestrum_engine kestrum-video)
target_link_libraries(kestrum_engine PRIVATE ${CMAKE_DL_LIBS})

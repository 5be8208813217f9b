set(KESTRUM_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# kestrum_layer(<name> [OPTIMISED] [USES <library>...] [WRAPS <library>...] [EXCLUDE <regex>])
# Makes the library kestrum_<name> of every source below the calling folder. USES is passed on to the layers above,
# WRAPS is not. An OPTIMISED layer stays fast in a debug build, where the frame would otherwise crawl.
function(kestrum_layer name)
  cmake_parse_arguments(ARG "OPTIMISED" "EXCLUDE" "USES;WRAPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  add_library(kestrum_${name} STATIC ${sources})
  target_include_directories(kestrum_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(kestrum_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
  target_precompile_headers(kestrum_${name} PRIVATE ${KESTRUM_COMMON_HEADERS})
  if(ARG_OPTIMISED)
    target_compile_options(kestrum_${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()

add_custom_target(check_layers ALL
                  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh
                  COMMENT "Checking that includes point down the layers")

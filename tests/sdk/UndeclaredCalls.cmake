# Passes only when a local back end compiles with the calls that it declares, and fails to compile where it names one
# that it does not declare, or not as a call that a script decides (every journalled call) or sends.
set(cases
    "Record(\"ask\")|compiles"
    "OnSend(\"told\", {})|compiles"
    "Record(\"nosuch\")|refused"
    "Record(\"told\")|refused"
    "OnSend(\"ask\", {})|refused")
set(source ${FOLDER}/UndeclaredCall.cpp)
file(WRITE ${source} [=[
#include "sdk/backends/local/LocalSdk.h"
namespace OrvalleGames::Backends {
constexpr ScriptableCall kCalls[] = {{"ask"}, {.name = "told", .isDecided = false, .canBeSent = true}};
constexpr SdkCalls kSdk{"sdk", kCalls};
struct StandIn : LocalSdk<kSdk> {
  void Use() { CALL; }
};
}  // namespace OrvalleGames::Backends
]=])
string(REPLACE "|" ";" definitions "${DEFINITIONS}")
list(TRANSFORM definitions PREPEND -D)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 call)
  list(GET case 1 expected)
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${ROOT} ${definitions} "-DCALL=${call}" ${source}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(expected STREQUAL "compiles" AND NOT status EQUAL 0)
    message(FATAL_ERROR "${call} names a declared call, and does not compile:\n${errors}")
  endif()
  if(expected STREQUAL "refused" AND NOT errors MATCHES "ThrowUndeclaredCall")
    message(FATAL_ERROR "${call} names no call that is declared so, and is not refused for it:\n${errors}")
  endif()
endforeach()

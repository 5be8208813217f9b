# Passes only when none of the bot's SOURCES (joined by "|"), nor any header that they reach, lies in a layer above the
# engine: the bot may look and touch as a player does, through the view that is its only window on the game, and must
# not be able to call into the game.
string(REPLACE "|" ";" sources "${SOURCES}")
foreach(source IN LISTS sources)
  execute_process(COMMAND ${COMPILER} -std=c++20 -I${ROOT} -MM ${ROOT}/${source} RESULT_VARIABLE status
                  OUTPUT_VARIABLE reached ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not list what ${source} includes:\n${errors}")
  endif()
  string(REGEX MATCHALL "${ROOT}/(app|game|framework|sdk)/[^ \\\n]+" above "${reached}")
  if(above)
    list(TRANSFORM above REPLACE "^${ROOT}/" "")
    list(JOIN above "\n  " above)
    message(FATAL_ERROR "${source} reaches into the game through:\n  ${above}")
  endif()
endforeach()

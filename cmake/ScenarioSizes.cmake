# scenario_sizes(SCRIPT SIZES ERROR): the screen sizes that a scenario's first line names, "# sizes: 720x960 540x960",
# in SIZES, empty when it names none. A line that means to name sizes ("# size", "# sizes" or "#sizes" followed by a
# colon, a number or nothing) and is written otherwise, or stands below the first, gives ERROR instead, so that the
# scenario does not run at the default size alone in silence.
function(scenario_sizes script sizes_var error_var)
  set(sizes "")
  set(error "")
  file(READ "${script}" text)
  string(REPLACE "\r" "" text "${text}")
  string(REGEX MATCH "^[^\n]*" first "${text}")
  string(TOLOWER "${first}" lowered)
  if(first MATCHES "^# sizes:(( +[0-9]+x[0-9]+)+) *$")
    string(REGEX MATCHALL "[0-9]+x[0-9]+" sizes "${CMAKE_MATCH_1}")
  elseif(lowered MATCHES "^#[ \t]*sizes?[ \t]*(:|[0-9]|$)")
    set(error "${script}:1: expected `# sizes: WxH ...`, with sizes such as 720x960 apart by spaces; found `${first}`")
  endif()
  string(TOLOWER "${text}" lowered)
  if(NOT error AND lowered MATCHES "\n(#[ \t]*sizes?[ \t]*:[^\n]*)")
    set(error "${script}: the sizes are named on the first line alone; found `${CMAKE_MATCH_1}` below it")
  endif()
  set(${sizes_var} "${sizes}" PARENT_SCOPE)
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

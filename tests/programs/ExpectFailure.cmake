# Runs HARNESS on a failing script written in each way below, with DRIVER, and fails unless the harness passes, or
# fails saying what the case gives after its second "|". A script is written into FOLDER for each case.
set(cases
    "# fails with: there is no place for \"-9\"|kill -9|"
    "# fails with: firstLine.drive:2: there is no place for \"-9\"  |kill -9|"
    "# fails with: nothing of the kind|kill -9|the answers do not hold `nothing of the kind`"
    "# fails with: there is no place|file exists x|the driver gave 0 where 1 was due"
    "# fail with: there is no place|kill -9|:1: expected `# fails with: TEXT`"
    "# fails with:|kill -9|:1: expected `# fails with: TEXT`"
    "# fails with:   |kill -9|:1: expected `# fails with: TEXT`"
    "#fails with: there is no place|kill -9|:1: expected `# fails with: TEXT`"
    " # fails with: there is no place|kill -9|:1: expected `# fails with: TEXT`"
    "kill -9|# fails with: there is no place|:1: expected `# fails with: TEXT`")
set(script ${FOLDER}/firstLine.drive)
set(faults "")
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)[|]([^|]*)[|](.*)$" parts "${case}")
  set(first "${CMAKE_MATCH_1}")
  set(body "${CMAKE_MATCH_2}")
  set(expected "${CMAKE_MATCH_3}")
  file(WRITE ${script} "${first}\n${body}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DDRIVER=${DRIVER} -DSCRIPT=${script} -P ${HARNESS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  # CMake wraps a long message where the script's path makes it long: compare the words alone.
  string(REGEX REPLACE "[ \t\r\n]+" " " words "${said}")
  if(expected STREQUAL "" AND NOT status EQUAL 0)
    string(APPEND faults "`${first}` over `${body}` failed where it was to pass:\n${said}\n")
  elseif(NOT expected STREQUAL "")
    string(FIND "${words}" "${expected}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      string(APPEND faults "`${first}` over `${body}` gave ${status} without `${expected}`:\n${said}\n")
    endif()
  endif()
endforeach()
file(REMOVE ${script})
if(faults)
  message(FATAL_ERROR "${faults}")
endif()

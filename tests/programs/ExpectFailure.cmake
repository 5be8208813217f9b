# Runs HARNESS on a failing script written in each way below, with DRIVER, and fails unless the harness passes, or
# fails saying what the case gives after its second "|". A script is written into FOLDER for each case; "\\n" in its
# lines after the first starts another.
# A semicolon in a case is escaped, as in any list.
set(kill "there is no place for \"-9\"\\; expected `kill`")
set(wrong "the failing answer's error is `firstLine.drive:2: ${kill}`")
set(never "an error holding \"wallet\" was expected, and never logged")
set(cases
    "# fails with: ${kill}|kill -9|"
    "# fails with: firstLine.drive:2: ${kill}  |kill -9|"
    "# fails with: firstLine.drive:2: ${never}|expect error wallet|"
    "# fails with: ${never}|expect error wallet|"
    "# fails with: firstLine.drive:3: ${kill}|kill -9|${wrong}, not `firstLine.drive:3:"
    "# fails with: there is no place for \"-9\"|kill -9|${wrong}, not `there is no place"
    "# fails with: expected `kill`|kill -9|${wrong}, not `expected `kill``"
    "# fails with: firstLine.drive:2|kill -9|${wrong}, not `firstLine.drive:2`"
    "# fails with: ok|kill -9|${wrong}, not `ok`"
    "# fails with: :|kill -9|${wrong}, not `:`"
    "# fails with: .drive|kill -9|${wrong}, not `.drive`"
    "# fails with: \"cmd\"|kill -9|${wrong}, not `\"cmd\"`"
    "# fails with: \"kill\"|kill -9|${wrong}, not `\"kill\"`"
    "# fails with: false|kill -9|${wrong}, not `false`"
    "# fails with: {\"cmd\":\"kill\",\"ok\":false|kill -9|${wrong}, not `{"
    "# fails with: \"level\":0|advance\\nwait soon|the failing answer's error is `firstLine.drive:3: \"soon\" is"
    "# fails with: onLevelReady|trace onLevelReady\\nadvance\\nkill -9|the failing answer's error is `firstLine.drive:4:"
    "# fails with: ${never}|expect error wallet\\nexpect warning purse|the failing answer's error is `firstLine.drive:2:"
    "# fails with: nothing of the kind|kill -9|${wrong}, not `nothing of the kind`"
    "# fails with: there is no place for ...|kill -9|"
    "# fails with: firstLine.drive:2: there is no place ...|kill -9|"
    "# fails with: there is no place for|kill -9|${wrong}, not `there is no place for`"
    "# fails with: no place for ...|kill -9|${wrong}, not `no place for ...`"
    "# fails with: expected `kill` ...|kill -9|${wrong}, not `expected `kill` ...`"
    "# fails with: ok ...|kill -9|${wrong}, not `ok ...`"
    "# fails with: : ...|kill -9|${wrong}, not `: ...`"
    "# fails with: \"cmd\" ...|kill -9|${wrong}, not `\"cmd\" ...`"
    "# fails with: firstLine.drive:3: there is ...|kill -9|${wrong}, not `firstLine.drive:3: there is ...`"
    "# fails with: there is no place for...|kill -9|${wrong}, not `there is no place for...`"
    "# fails with: firstLine.drive:2: ...|kill -9|names no whole word of the error"
    "# fails with: firstLine.drive:2: th ...|kill -9|names no whole word of the error"
    "# fails with: t ...|kill -9|names no whole word of the error"
    "# fails with: there is no pla ...|kill -9|names no whole word of the error"
    "# fails with: there ...|kill -9|"
    "# fails with: firstLine.drive:2: there ...|kill -9|"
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
  string(REPLACE "\\n" "\n" body "${CMAKE_MATCH_2}")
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

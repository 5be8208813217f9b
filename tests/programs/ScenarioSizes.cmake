# Reads the sizes line of a scenario written in each way below, from MODULE, and fails unless it gives the sizes, or
# refuses the line, as the case says after its "|". A scenario is written into FOLDER for each case.
include(${MODULE})
set(cases
    "# sizes: 720x960 540x960|720x960,540x960"
    "# sizes: 720x960  |720x960"
    "# A plain comment|"
    "advance|"
    "# Sizes differ from card to card, so...|"
    "# sizes 720x960|refused"
    "#sizes: 720x960|refused"
    "# Sizes: 720x960|refused"
    "# sizes: 720x960, 540x960|refused"
    "# sizes: 720*960|refused"
    "# sizes:|refused"
    "# size: 720x960|refused"
    "# The first line\\n# sizes: 720x960|refused")
set(script ${FOLDER}/sizesLine.drive)
set(faults "")
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar REVERSE)
  string(SUBSTRING "${case}" 0 ${bar} first)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 expected)
  string(REPLACE "," ";" expected "${expected}")
  string(REPLACE "\\n" "\n" text "${first}")
  file(WRITE ${script} "${text}\nadvance\n")
  scenario_sizes(${script} sizes error)
  if(expected STREQUAL "refused")
    if(NOT error)
      string(APPEND faults "`${first}` was not refused, and gave sizes `${sizes}`\n")
    endif()
  elseif(error OR NOT sizes STREQUAL expected)
    string(APPEND faults "`${first}` gave sizes `${sizes}` where `${expected}` was due, and `${error}`\n")
  endif()
endforeach()
file(REMOVE ${script})
if(faults)
  message(FATAL_ERROR "${faults}")
endif()

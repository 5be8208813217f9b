# Reads the sizes line of a scenario written in each way below, from MODULE, and fails unless it gives the sizes, or
# refuses the line that it names, as the case says after its "|". A scenario is written into FOLDER for each case.
include(${MODULE})
set(cases
    "# sizes: 720x960 540x960|720x960,540x960"
    "# sizes: 720x960  |720x960"
    "# A plain comment|"
    "advance|"
    "# Sizes differ from card to card, so...|"
    "# The first line\\n# Sizes differ from card to card|"
    "# sizes 720x960|refused at 1"
    "#sizes: 720x960|refused at 1"
    "# Sizes: 720x960|refused at 1"
    "# sizes: 720x960, 540x960|refused at 1"
    "# sizes: 720*960|refused at 1"
    "# sizes:|refused at 1"
    "# size: 720x960|refused at 1"
    "  # sizes: 720x960|refused at 1"
    "# The first line\\n# sizes: 720x960|refused at 2"
    "# The first line\\n# sizes 720x960|refused at 2"
    "# The first line\\n\\n  # Sizes: 720x960|refused at 3"
    "# sizes: 720x960\\n\t#sizes|refused at 2")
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
  if(expected MATCHES "^refused at ([0-9]+)$")
    string(FIND "${error}" "${script}:${CMAKE_MATCH_1}: " at)
    if(NOT at EQUAL 0)
      string(APPEND faults "`${first}` was not refused at line ${CMAKE_MATCH_1}: `${error}`, and gave `${sizes}`\n")
    endif()
  elseif(error OR NOT sizes STREQUAL expected)
    string(APPEND faults "`${first}` gave sizes `${sizes}` where `${expected}` was due, and `${error}`\n")
  endif()
endforeach()
file(REMOVE ${script})
if(faults)
  message(FATAL_ERROR "${faults}")
endif()

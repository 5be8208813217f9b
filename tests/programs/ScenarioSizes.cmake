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
    "# sizes: 720x960\\n\t#sizes|refused at 2"
    "# sizes = 720x960|refused at 1"
    "# sizes= 720x960|refused at 1"
    "# sizes - 720x960|refused at 1"
    "# sizes\\; 720x960|refused at 1"
    "# sizes. 720x960|refused at 1"
    "# sizes<colon> 720x960|refused at 1"
    "# sizes:720x960|refused at 1"
    "# sizes: 720X960|refused at 1"
    "# sizes: 720×960|refused at 1"
    "# sizes: 720 x 960|refused at 1"
    "# sizes: 720x960 540x960 # the wide ones|refused at 1"
    "# SIZES 720x960|refused at 1"
    "## sizes: 720x960|refused at 1"
    "# sizes|refused at 1"
    "#<nbsp>sizes: 720x960|refused at 1"
    "<nbsp># sizes: 720x960|refused at 1"
    "# screen sizes: 720x960|refused at 1"
    "# Runs at the size 720x960|refused at 1"
    "# Runs at the screen size 720 by 960|refused at 1"
    "# 720x960 540x960|refused at 1"
    "<bom># sizes: 720x960|720x960"
    "<bom># sizes = 720x960|refused at 1"
    "<bom># A plain comment|"
    "# Size matters here|"
    "# Holds at every screen size from 3:4 to 9:21, at each of those sizes.|"
    "# The first line\\n# screen sizes: 720x960|refused at 2"
    "# The first line\\n#<nbsp>sizes = 720x960|refused at 2"
    "# sizes: 720x960 540x960\\n# sizes: 540x1260|refused at 2"
    "# sizes: 0720x960 720x960|refused at 1"
    "# sizes: 720x0960|refused at 1"
    "# sizes: 0x960|refused at 1"
    "# sizes: 720x960 540x960 720x960|refused at 1"
    "# sizes: 1080x1920|1080x1920")
# Written as their names above: a byte-order mark, a no-break space and a full-width colon.
string(ASCII 239 187 191 bom)
string(ASCII 194 160 nbsp)
string(ASCII 239 188 154 colon)
set(script ${FOLDER}/sizesLine.drive)
set(faults "")
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar REVERSE)
  string(SUBSTRING "${case}" 0 ${bar} first)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 expected)
  string(REPLACE "," ";" expected "${expected}")
  string(REPLACE "\\n" "\n" text "${first}")
  foreach(mark IN ITEMS bom nbsp colon)
    string(REPLACE "<${mark}>" "${${mark}}" text "${text}")
  endforeach()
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

# Whether LINE, lowered, means to name sizes: a comment, after any blanks, that
# - starts with the word "size" or "sizes", after any marks, and has no other word after it: "# sizes = 720x960",
#   "#sizes: 720x960", "# sizes";
# - or starts with a size, digits by digits: "# 720x960";
# - or holds the word "size" or "sizes" and a size, or the word with a number after it: "# screen sizes: 720x960",
#   "# screen size 720 by 960".
# "# Sizes differ from card to card" means none. Marks and blanks are whatever is no letter or digit, so that a
# no-break space or a full-width colon is one too.
function(_scenario_means_sizes line result)
  set(comment "^[^#a-z0-9]*#[^a-z0-9]*")
  set(size "[0-9]+[ \t]*([x*]|×)[ \t]*[0-9]+")
  set(means FALSE)
  if(line MATCHES "${comment}sizes?[ \t]*([^a-z \t].*)?$" OR line MATCHES "${comment}${size}")
    set(means TRUE)
  elseif(line MATCHES "${comment}" AND line MATCHES "(^|[^a-z])sizes?([^a-z]|$)")
    if(line MATCHES "${size}" OR line MATCHES "(^|[^a-z])sizes?[^a-z0-9]*[0-9]")
      set(means TRUE)
    endif()
  endif()
  set(${result} ${means} PARENT_SCOPE)
endfunction()

# scenario_sizes(SCRIPT SIZES ERROR): the screen sizes that a scenario's first line names, "# sizes: 720x960 540x960",
# in SIZES, empty when it names none, each written once and without a leading zero, which the driver reads past and so
# would run one size under two names; a byte-order mark before it is read past, as the driver reads past it. A line
# that means to name sizes and is written otherwise, or stands below the first, gives ERROR instead, so that the
# scenario does not run at the default size alone in silence.
function(scenario_sizes script sizes_var error_var)
  set(sizes "")
  set(error "")
  file(READ "${script}" text)
  string(REPLACE "\r" "" text "${text}")
  string(ASCII 239 187 191 mark)
  string(FIND "${text}" "${mark}" at)
  if(at EQUAL 0)
    string(SUBSTRING "${text}" 3 -1 text)
  endif()
  # Line by line, with FIND rather than as a list, since a line may hold a semicolon.
  set(number 0)
  string(LENGTH "${text}" left)
  while(left GREATER 0 AND NOT error)
    math(EXPR number "${number} + 1")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(end ${left})
    endif()
    string(SUBSTRING "${text}" 0 ${end} line)
    string(TOLOWER "${line}" lowered)
    _scenario_means_sizes("${lowered}" means)
    if(number EQUAL 1 AND line MATCHES "^# sizes:(( +[1-9][0-9]*x[1-9][0-9]*)+) *$")
      string(REGEX MATCHALL "[0-9]+x[0-9]+" sizes "${CMAKE_MATCH_1}")
      # Each size is a test of its own, by its name: one named twice would run twice.
      set(once ${sizes})
      list(REMOVE_DUPLICATES once)
      if(NOT once STREQUAL sizes)
        set(error "${script}:1: a size is named twice; found `${line}`")
      endif()
    elseif(number EQUAL 1 AND means)
      set(error "${script}:1: expected `# sizes: WxH ...`, with sizes such as 720x960 apart by spaces; found `${line}`")
    elseif(means)
      string(STRIP "${line}" line)
      set(error "${script}:${number}: the sizes are named on the first line alone; found `${line}` below it")
    endif()
    math(EXPR end "${end} + 1")
    if(end GREATER left)
      set(end ${left})
    endif()
    string(SUBSTRING "${text}" ${end} -1 text)
    math(EXPR left "${left} - ${end}")
  endwhile()
  set(${sizes_var} "${sizes}" PARENT_SCOPE)
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

# Runs the driver on SCRIPT, and passes only when it fails with the text that the script's first line gives after
# "# fails with: ".
file(READ ${SCRIPT} script)
string(REGEX MATCH "^# fails with: ([^\n]*)" first "${script}")
set(expected "${CMAKE_MATCH_1}")
execute_process(COMMAND ${DRIVER} ${SCRIPT} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_QUIET)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the driver gave ${status} where 1 was due:\n${output}")
endif()
# The answers are JSON, which escapes quotes.
string(REPLACE "\\\"" "\"" output "${output}")
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the answers do not hold `${expected}`:\n${output}")
endif()

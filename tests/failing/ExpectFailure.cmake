# Runs the driver on SCRIPT, and passes only when it fails with the text that the script's first line gives after
# "# fails with: ". A first line written otherwise, or with no text, would match any failure, and so fails the test.
file(READ ${SCRIPT} script)
string(REGEX MATCH "^[^\n]*" first "${script}")
if(NOT first MATCHES "^# fails with: (.*[^ \t\r].*)$")
  message(FATAL_ERROR "${SCRIPT}:1: expected `# fails with: TEXT`, with the text of the failure; found `${first}`")
endif()
string(STRIP "${CMAKE_MATCH_1}" expected)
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

# Runs COMMAND (its words joined by "|"), which makes a program answer and quit, and passes only when it does so with
# status 0. It also refuses an ELF file (the program, or the module that COMMAND loads) that has a thread-local
# segment: the linker may begin the region that is made read-only after relocation on a page of that segment that
# nothing loads, and then, depending on the layout, the loader refuses to start the program or load the module at all.
# That takes READELF: without it, the check fails rather than pass unchecked.
string(REPLACE "|" ";" command "${COMMAND}")
if(NOT READELF)
  message(FATAL_ERROR "readelf is missing, so ${ELF} cannot be checked for a thread-local segment; install binutils")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${COMMAND} did not start and answer (${status}):\n${errors}")
endif()
execute_process(COMMAND ${READELF} -lW ${ELF} RESULT_VARIABLE status OUTPUT_VARIABLE segments)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} could not read ${ELF}")
endif()
if(segments MATCHES "\n( *TLS [^\n]*)")
  message(FATAL_ERROR "${ELF} has a thread-local segment, which can keep it from starting; keep that state per run "
                      "instead:\n${CMAKE_MATCH_1}")
endif()

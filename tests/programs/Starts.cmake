# Starts PROGRAM with ARGUMENT, which makes it answer and quit, and passes only when it does so with status 0. With
# READELF, it also refuses a program that has a thread-local segment: the linker may begin the region that is made
# read-only after relocation on a page of that segment that nothing loads, and then, depending on the layout, the
# loader refuses to start the program at all.
execute_process(COMMAND ${PROGRAM} ${ARGUMENT} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} did not start and answer (${status}):\n${errors}")
endif()
if(READELF)
  execute_process(COMMAND ${READELF} -lW ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE segments)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} could not read ${PROGRAM}")
  endif()
  if(segments MATCHES "\n( *TLS [^\n]*)")
    message(FATAL_ERROR "${PROGRAM} has a thread-local segment, which can keep it from starting; keep that state "
                        "per run instead:\n${CMAKE_MATCH_1}")
  endif()
endif()

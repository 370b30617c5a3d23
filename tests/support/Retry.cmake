# Plays a command until it passes, at most TRIES times: for a monkey's play over its lossy line, which goes by the
# machine's clock, so that no two runs are alike. Each try starts afresh: the commands it wraps clear their own folders.
#   cmake -DTRIES=3 "-DRUN=program@@argument@@..." -P Retry.cmake
string(REPLACE "@@" ";" run "${RUN}")
foreach(try RANGE 1 ${TRIES})
    execute_process(COMMAND ${run} RESULT_VARIABLE status)
    if(status EQUAL 0)
        return()
    endif()
    message(STATUS "try ${try} of ${TRIES} ended with status ${status}")
endforeach()
message(FATAL_ERROR "failed ${TRIES} times in a row")

# Plays drive scripts one after another on one fresh data folder, as one player who quits and starts the game again.
# Each script's first line "# options: ..." gives its run its options.
#   cmake -DDRIVE=lastroost-drive -DFOLDER=dir -DRUNS="a.drive|b.drive" -P PlayInTurn.cmake
file(REMOVE_RECURSE "${FOLDER}")
string(REPLACE "|" ";" runs "${RUNS}")
foreach(script IN LISTS runs)
    file(STRINGS "${script}" first LIMIT_COUNT 1)
    set(options "")
    if(first MATCHES "^# options: (.*)$")
        separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
    endif()
    execute_process(COMMAND "${DRIVE}" --data-dir "${FOLDER}" ${options} "${script}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${script} ended with status ${status}")
    endif()
endforeach()
file(REMOVE_RECURSE "${FOLDER}")

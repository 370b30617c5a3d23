# Plays drive scripts one after another, as players who quit and start the game again. Each script's first line
# "# options: ..." gives its run its options, and a line "# device: NAME" the device that it plays on (one data folder
# each, "phone" when none is named). The devices reach one server, as players do.
# A script with a line "kill" ends there, killed, as it asks; it must not end otherwise.
# With -DSIZE=WxH every run plays on a window of that size.
#   cmake -DDRIVE=lastroost-drive -DFOLDER=dir -DRUNS="a.drive|b.drive" [-DSIZE=WxH] -P PlayInTurn.cmake
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/server")
string(REPLACE "|" ";" runs "${RUNS}")
foreach(script IN LISTS runs)
    file(STRINGS "${script}" first LIMIT_COUNT 1)
    set(options "")
    if(first MATCHES "^# options: (.*)$")
        separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
    endif()
    if(SIZE)
        list(APPEND options --size ${SIZE})
    endif()
    file(STRINGS "${script}" named REGEX "^# device: [A-Za-z0-9_-]+$" LIMIT_COUNT 1)
    set(device phone)
    if(named MATCHES "^# device: (.*)$")
        set(device "${CMAKE_MATCH_1}")
    endif()
    # The game keeps its own server's store in the data folder: every device's is the one store.
    if(NOT EXISTS "${FOLDER}/${device}")
        file(MAKE_DIRECTORY "${FOLDER}/${device}")
        file(CREATE_LINK "${FOLDER}/server" "${FOLDER}/${device}/server" SYMBOLIC)
    endif()
    file(STRINGS "${script}" kill REGEX "^[ \t]*kill[ \t]*$" LIMIT_COUNT 1)
    execute_process(COMMAND "${DRIVE}" --data-dir "${FOLDER}/${device}" ${options} "${script}" RESULT_VARIABLE status)
    if(kill)
        # A process killed by a signal has no exit status of its own, only the text that says so.
        if(status MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${script} was to be killed, but ended with status ${status}")
        endif()
    elseif(NOT status EQUAL 0)
        message(FATAL_ERROR "${script} ended with status ${status}")
    endif()
endforeach()
file(REMOVE_RECURSE "${FOLDER}")

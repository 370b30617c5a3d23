# Kills the game with SIGKILL at moments drawn from a seed, while a monkey plays a reference base, and starts it again
# on the same data folder after each: the next start always loads the base, agrees with the server's copy of it, and
# holds at least what the server had acknowledged before the kill.
#   cmake -DDRIVE=lastroost-drive -DFOLDER=dir -DBASE=early|mid|late -DSEED=n -DPOINTS=n -P KillAndRestart.cmake
set(LAST_FRAME 12000)  # kill points fall within the first frames of each run, loading included
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")

file(WRITE "${FOLDER}/check.drive" "until loadState == 2 300\nagree\nkept\n")

function(play options script)
    execute_process(COMMAND "${DRIVE}" --data-dir "${FOLDER}/device" ${options} "${script}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(status "${status}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
endfunction()

foreach(point RANGE 1 ${POINTS})
    math(EXPR seed "${SEED} * 1000 + ${point}")
    string(SHA256 drawn "kill point ${seed}")
    string(SUBSTRING "${drawn}" 0 6 drawn)
    math(EXPR frame "30 + 0x${drawn} % ${LAST_FRAME}")

    # The first run makes the account; later ones play the base that the device keeps, once it has loaded.
    if(point EQUAL 1)
        set(options --base ${BASE})
        file(WRITE "${FOLDER}/play.drive" "monkey ${seed} 1200\n")
    else()
        set(options "")
        file(WRITE "${FOLDER}/play.drive" "until loadState == 2 300\nmonkey ${seed} 1200\n")
    endif()
    play("${options};--kill-at-frame;${frame}" "${FOLDER}/play.drive")
    # A game may close itself first, as some of its windows do; it is started again all the same.
    if(status MATCHES "^[0-9]+$" AND NOT status EQUAL 0)
        message(FATAL_ERROR "kill point ${point}, frame ${frame}: the run failed (${status}):\n${out}")
    endif()
    set(ending "killed at frame ${frame} (${status})")
    if(status EQUAL 0)
        set(ending "closed itself before frame ${frame}")
    endif()
    play("" "${FOLDER}/check.drive")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "kill point ${point}, ${ending}: the next start failed:\n${out}")
    endif()
    message(STATUS "kill point ${point}: ${ending}; the next start loaded and agreed")
endforeach()
file(REMOVE_RECURSE "${FOLDER}")

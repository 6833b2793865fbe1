# Plays RECORDING headless at the pace `dt`; fails unless the program ends by itself after the
# recording's last step with the recording's own hash. The hash printed lands in ${hash}. Extra
# arguments go to the program.
function(replay_at recording dt)
    execute_process(
        COMMAND "${SPRINTWAY}" --headless --replay "${recording}" --dt ${dt} --stats ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "replay of ${recording} at ${dt} failed (${rc}):\n${err}")
    endif()
    if(NOT stdout MATCHES "state_hash=([0-9a-f]+)")
        message(FATAL_ERROR "replay at ${dt} printed no state hash:\n${stdout}")
    endif()
    set(hash "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

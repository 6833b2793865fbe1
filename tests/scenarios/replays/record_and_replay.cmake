# The autopilot plays level 1 at 60 Hz with --record; the recording then plays back at 30, 60,
# 90 and 144 Hz and with uneven frames, every time with the recorded run's state hash, and
# ends the program by itself. The same file cut short, or with a byte changed, is refused with
# one line and exit status 2.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/replay.cmake)
scenario_fresh_work()
set(recording "${WORK}/level1.run")
execute_process(
    COMMAND "${SPRINTWAY}" --headless --scene Level1 --autoplay --frames 2400 --prefs "${prefs}"
            --stats --record "${recording}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT stdout MATCHES "state_hash=([0-9a-f]+) run_steps=([0-9]+)")
    message(FATAL_ERROR "the recorded run failed (${rc}):\n${stdout}\n${err}")
endif()
set(recorded "${CMAKE_MATCH_1}")
foreach(dt 0.0333333 0.0166667 0.0111111 0.0069444 jitter:0.004-0.04:3)
    replay_at("${recording}" ${dt})
    if(NOT hash STREQUAL recorded)
        message(FATAL_ERROR "at ${dt} the replay hashes ${hash}, the recorded run ${recorded}")
    endif()
endforeach()

file(READ "${recording}" bytes HEX)
string(SUBSTRING "${bytes}" 0 200 cut)
string(SUBSTRING "${bytes}" 0 40 head)
string(SUBSTRING "${bytes}" 42 -1 tail)
foreach(case "cut;${cut};checksum" "changed;${head}ff${tail};checksum"
             "missing;-;cannot read the recording")
    list(GET case 0 name)
    list(GET case 1 hex)
    list(GET case 2 reason)
    set(bad "${WORK}/${name}.run")
    if(NOT name STREQUAL "missing")
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
        execute_process(COMMAND printf "${escaped}" OUTPUT_FILE "${bad}")
    endif()
    execute_process(COMMAND "${SPRINTWAY}" --headless --replay "${bad}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
    if(NOT rc EQUAL 2 OR NOT err MATCHES "${reason}")
        message(FATAL_ERROR "a ${name} recording: expected exit 2 naming \"${reason}\", got ${rc}:\n${err}")
    endif()
endforeach()

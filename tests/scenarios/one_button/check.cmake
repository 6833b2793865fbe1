# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -DLEVEL=<build index> -P check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "level ${LEVEL} with one button")
scenario_fresh_work()
# 150 s of game time at 60 Hz, as a level's own check gives.
set(frames 9000)
execute_process(
    COMMAND "${SPRINTWAY}" --headless --scene ${LEVEL} --autoplay-style taps
            --set-pref assistOneButton=1 --frames ${frames} --prefs "${prefs}" --stats
            --log "${log}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: the run failed (${rc}):\n${stdout}\n${err}")
endif()
scenario_autopilot_summary("${what}")
scenario_autopilot_tally("${what}")
math(EXPR next "${LEVEL} + 1")
if(NOT log_lines MATCHES "levelAT= ${next}")
    message(FATAL_ERROR "${what}: the finish line was never passed:\n${log_lines}")
endif()
message(STATUS "${what}: ${jumps} jumps over ${hazards} hazards")

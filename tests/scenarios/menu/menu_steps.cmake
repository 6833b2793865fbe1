# Steps of the menu scenarios: a headless run of the menu autopilot towards a goal, and what its
# log and the store must then hold. Expects ${what}, ${prefs} and ${log} (scenario_fresh_work).
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)

# Fails unless the program ran all its frames; the debug log lands in ${log_lines}.
function(menu_run frames goal)
    file(REMOVE "${log}")
    execute_process(
        COMMAND "${SPRINTWAY}" --headless --scene RoadSelect --frames ${frames} --prefs "${prefs}"
                --clock 2026-03-05T10:00:00 --autoplay-menu ${goal} --log "${log}" --stats
                ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT stdout MATCHES "frames=${frames} ")
        message(FATAL_ERROR "${what}: the run for ${goal} failed (${rc}):\n${stdout}\n${err}")
    endif()
    file(READ "${log}" lines)
    set(log_lines "${lines}" PARENT_SCOPE)
endfunction()

function(expect_log pattern why)
    if(NOT log_lines MATCHES "${pattern}")
        message(FATAL_ERROR "${what}: ${why}:\n${log_lines}")
    endif()
endfunction()

macro(expect_stored)
    scenario_expect_stored("${what}" ${ARGN})
endmacro()

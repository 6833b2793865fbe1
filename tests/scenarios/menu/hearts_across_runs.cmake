# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P hearts_across_runs.cmake
# Hearts regenerate while the game is closed: a first visit to the menu at 10:00 leaves three
# hearts with the next one due at 10:20; the game closed until 65 minutes past that due time,
# the next visit finds four more (10:20, 10:40, 11:00 and 11:20 all passed), seven in all, and
# the next one due at 11:40, 80 minutes after the stored due time.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "hearts across runs")
scenario_fresh_work()

function(menu_visit clock)
    execute_process(
        COMMAND "${SPRINTWAY}" --headless --scene RoadSelect --frames 60 --prefs "${prefs}"
                --clock ${clock} --log "${log}" --stats ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT stdout MATCHES "frames=60 ")
        message(FATAL_ERROR "${what}: the visit at ${clock} failed (${rc}):\n${stdout}\n${err}")
    endif()
    scenario_read_store()
    set(stored "${stored}" PARENT_SCOPE)
endfunction()

function(expect_hearts count due)
    scenario_stored_int("${what}" numberOfHealths)
    if(NOT value EQUAL count)
        message(FATAL_ERROR "${what}: ${value} hearts, not ${count}:\n${stored}")
    endif()
    if(NOT stored MATCHES "(^|\n)nextEnergyTime=[^\n]* ${due}\n")
        message(FATAL_ERROR "${what}: the next heart is not due at ${due}:\n${stored}")
    endif()
endfunction()

# Two hearts and no stored times: both times load as the first frame's, and the first step
# after the clock moved gives a heart.
menu_visit(2026-03-05T10:00:00 --set-pref numberOfHealths=2)
expect_hearts(3 10:20:00)
menu_visit(2026-03-05T11:25:00)
expect_hearts(7 11:40:00)
# A visit before the next due time gives nothing.
menu_visit(2026-03-05T11:39:00)
expect_hearts(7 11:40:00)

# The ghost of the best run in the shipped game: the autopilot plays level 1, and the run is
# kept in the store as the level's best; playing it again with its ghost shown, and again with
# the ghost hidden by the settings switch, each from the store the first run left, gives the
# same state hash: the ghost touches nothing of the run.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
scenario_fresh_work()

function(play_level1 what)
    execute_process(
        COMMAND "${SPRINTWAY}" --headless --scene Level1 --autoplay --frames 1500
                --prefs "${prefs}" --stats ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT stdout MATCHES "state_hash=([0-9a-f]+)")
        message(FATAL_ERROR "${what}: the run failed (${rc}):\n${stdout}\n${err}")
    endif()
    set(hash "${CMAKE_MATCH_1}" PARENT_SCOPE)
    execute_process(COMMAND "${SPRINTWAY}" --print-prefs --prefs "${prefs}"
        OUTPUT_VARIABLE stored RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT stored MATCHES "ghostRunLevel1=([A-Za-z0-9+/=]+)")
        message(FATAL_ERROR "${what}: no best run of Level1 in the store:\n${stored}")
    endif()
    set(ghost "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

play_level1("the first run")
# Two copies of the store it left, so both runs after it start from the same numbers.
set(kept "${WORK}/kept.db")
file(COPY_FILE "${prefs}" "${kept}")
play_level1("the run with its ghost")
set(shown_hash "${hash}")
set(prefs "${WORK}/hidden.db")
file(COPY_FILE "${kept}" "${prefs}")
play_level1("the run with its ghost hidden" --set-pref ghostHidden=1)
if(NOT hash STREQUAL shown_hash)
    message(FATAL_ERROR "with the ghost hidden the run hashes ${hash}, shown ${shown_hash}")
endif()

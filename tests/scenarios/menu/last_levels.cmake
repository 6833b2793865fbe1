# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P last_levels.cmake
# The end of the level menu: with 23 levels open, level 23 started from its button and passed
# opens level 24's lock; level 24 passed stores "levelAT" 25, and back in the menu no lock plays
# beyond the last button; asking for a level 25 finds no button, and nothing breaks.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "the last levels")
scenario_fresh_work()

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

function(expect_stored)
    scenario_read_store()
    foreach(expected ${ARGN})
        if(NOT stored MATCHES "(^|\n)${expected}\n")
            message(FATAL_ERROR "${what}: expected ${expected} in the store:\n${stored}")
        endif()
    endforeach()
endfunction()

# Level 23 is two minutes at run speed; the finish sequence and the way back take a few
# seconds more.
menu_run(7800 level:23 --set-pref levelAT=23 --set-pref asphaltRoadState=1)
expect_log("menu autopilot: tap level \"Level23\"" "level 23 was never started from its button")
expect_log("levelAT= 24\n" "level 23's finish line was never passed")
expect_log("menu autopilot: back in the menu, carousel at [0-9.]+, lock 23 opening\n"
           "back in the menu, level 24's lock did not open")
expect_stored("levelAT=24")

menu_run(7900 level:24)
expect_log("menu autopilot: tap level \"Level24\"" "level 24 was never started from its button")
expect_log("levelAT= 25\n" "level 24's finish line was never passed")
# No 25th button: nothing plays an opening.
expect_log("menu autopilot: back in the menu, carousel at [0-9.]+\n"
           "back in the menu after the last level, a lock played its opening")
expect_stored("levelAT=25")

menu_run(300 level:25)
expect_log("menu autopilot: level 25 is not open" "a level beyond the last one was offered")
expect_stored("levelAT=25")

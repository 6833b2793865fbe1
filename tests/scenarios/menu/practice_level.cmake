# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P practice_level.cmake
# A practice run from the menu: with the level page's practice switch on, level 1 starts from
# its button without taking a heart or the ticket, is played to the finish and back, and
# leaves the store as it found it: no level passed, no reward, no coins, no attempt counted.
include(${CMAKE_CURRENT_LIST_DIR}/menu_steps.cmake)
set(what "a practice level")
scenario_fresh_work()

menu_run(3300 level:1 --set-pref numberOfCoins=30000 --set-pref asphaltRoadState=1
         --set-pref Ticket=1 --set-pref practiceOn=1)
expect_log("menu autopilot: tap level \"Level1\"" "level 1 was never started from its button")
expect_log("menu autopilot: tap the finish panel's" "the finish panel never offered its button")
if(log_lines MATCHES "levelAT= 2")
    message(FATAL_ERROR "${what}: the practice run passed the level:\n${log_lines}")
endif()
# Three hearts at the first start and one regenerated as the clock moved past the load: none
# taken by the start.
expect_stored("Ticket=1" "numberOfHealths=4" "numberOfCoins=30000" "RoadType=1"
              "practiceOn=1")
foreach(key levelAT isPassed levelTries1 levelBest1)
    if(stored MATCHES "(^|\n)${key}=[1-9]")
        message(FATAL_ERROR "${what}: the practice run wrote ${key}:\n${stored}")
    endif()
endforeach()

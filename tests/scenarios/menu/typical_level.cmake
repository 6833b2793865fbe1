# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P typical_level.cmake
# A level from the menu and back: an empty store given coins and the asphalt road, level 1
# started from its button, played to the finish, the finish panel's button back to the menu,
# which opens on the level page with level 2's lock opening; the next start rides the ticket.
include(${CMAKE_CURRENT_LIST_DIR}/menu_steps.cmake)
set(what "a typical level")
scenario_fresh_work()

# Long enough for level 1 at run speed, its finish sequence and the way back.
menu_run(3300 level:1 --set-pref numberOfCoins=30000 --set-pref asphaltRoadState=1)
expect_log("menu autopilot: tap level \"Level1\"" "level 1 was never started from its button")
# Three hearts at the first start, one regenerated as the clock moved past the load, and the
# level's start takes one of the four.
expect_log("totalLife= 4\n" "the start did not take a heart from four")
expect_log("levelAT= 2\n" "the finish line was never passed")
expect_log("menu autopilot: tap the finish panel's" "the finish panel never offered its button")
expect_log("menu autopilot: back in the menu, carousel at 1.00, lock 1 opening\n"
           "the menu did not open on the level page with level 2's lock opening")
expect_stored("levelAT=2" "Ticket=1" "isPassed=0" "ProbQuit=0" "RoadType=1"
              "numberOfHealths=3" "asphaltRoadState=1" "levelTries1=1" "levelBest1=100")
scenario_stored_int("${what}" numberOfCoins)
if(value LESS 30050)
    message(FATAL_ERROR "${what}: ${value} coins, less than the 30000 and the reward of 50")
endif()

# The next start is paid by the ticket: no heart taken, the ticket spent.
menu_run(240 level:2)
expect_log("menu autopilot: tap level \"Level2\"" "level 2 was never started from its button")
if(log_lines MATCHES "totalLife= ")
    message(FATAL_ERROR "${what}: the ticketed start took a heart:\n${log_lines}")
endif()
expect_stored("Ticket=0" "numberOfHealths=3" "RoadType=1")

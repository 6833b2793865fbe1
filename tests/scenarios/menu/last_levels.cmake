# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P last_levels.cmake
# The end of the level menu: with 23 levels open, level 23 started from its button and passed
# opens level 24's lock; level 24 passed stores "levelAT" 25, and back in the menu no lock plays
# beyond the last button; asking for a level 25 finds no button, and nothing breaks.
include(${CMAKE_CURRENT_LIST_DIR}/menu_steps.cmake)
set(what "the last levels")
scenario_fresh_work()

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

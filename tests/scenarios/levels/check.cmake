# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -DLEVEL=<build index>
#       [-DDT=<frame step> -DFRAMES=<frames>] -P check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "level ${LEVEL}")
if(DEFINED DT)
    string(APPEND what " at --dt ${DT}")
endif()
scenario_fresh_work()
# Long enough for the longest course at run speed and the whole finish sequence after it:
# 150 s of game time at 60 Hz.
if(NOT DEFINED FRAMES)
    set(FRAMES 9000)
endif()
scenario_autoplay("${what}" ${LEVEL} ${FRAMES})
scenario_autopilot_summary("${what}")
scenario_autopilot_tally("${what}")
# Every level asks for jumps, and none for a timing tighter than a thumb can keep: three
# frames at 60 Hz.
if(jumps LESS 1 OR window LESS 3)
    message(FATAL_ERROR "${what}: ${jumps} jumps, the tightest in a window of ${window} frames")
endif()
# The ends of the curve: the first level forgives a late or early thumb, the last asks for a
# timing a little over a tenth of a second.
if(LEVEL EQUAL 1 AND window LESS 25)
    message(FATAL_ERROR "${what}: the first level asks for a window of ${window} frames")
endif()
if(LEVEL EQUAL 24 AND window GREATER 12)
    message(FATAL_ERROR "${what}: the last level asks for no more than ${window} frames")
endif()
math(EXPR next "${LEVEL} + 1")
if(NOT log_lines MATCHES "levelAT= ${next}")
    message(FATAL_ERROR "${what}: the finish line was never passed:\n${log_lines}")
endif()

scenario_read_store()
foreach(expected "levelAT=${next}" "isPassed=1" "Ticket=1")
    if(NOT stored MATCHES "(^|\n)${expected}\n")
        message(FATAL_ERROR "${what}: expected ${expected} in the store:\n${stored}")
    endif()
endforeach()
scenario_stored_int("${what}" numberOfCoins)
# The reward adds up what each level up to this one is worth: 50 coins up to level 12, 100 up
# to level 20 and 150 beyond.
set(reward 0)
foreach(i RANGE 1 ${LEVEL})
    if(i LESS_EQUAL 12)
        math(EXPR reward "${reward} + 50")
    elseif(i LESS_EQUAL 20)
        math(EXPR reward "${reward} + 100")
    else()
        math(EXPR reward "${reward} + 150")
    endif()
endforeach()
# Every coin taken is worth at least one.
math(EXPR gathered "${value} - ${reward}")
if(gathered LESS coins_taken)
    message(FATAL_ERROR
        "${what}: ${value} coins, but the reward is ${reward} and ${coins_taken} coins were taken")
endif()
message(STATUS "${what}: ${hazards} hazards, ${jumps} jumps, ${coins_taken} of ${coins_met} "
               "coins, tightest window ${window} frames; finished with ${value} coins")

# The tutorial stops the first level once, and the autopilot taps through its three pages
# before it finishes; the second level's advice point notes the runner's passing.
if(LEVEL EQUAL 1)
    if(NOT log_lines MATCHES "tutorial autopilot: page 1 tapped\n.*page 2 tapped\n.*page 3 tapped\n.*levelAT= 2")
        message(FATAL_ERROR "${what}: the tutorial's three pages were not tapped through:\n${log_lines}")
    endif()
    if(log_lines MATCHES "page 4 tapped")
        message(FATAL_ERROR "${what}: the tutorial opened a second time:\n${log_lines}")
    endif()
    if(NOT stored MATCHES "(^|\n)UserManual=1\n")
        message(FATAL_ERROR "${what}: the tutorial was never shown:\n${stored}")
    endif()
elseif(LEVEL EQUAL 2 AND NOT stored MATCHES "(^|\n)Adviser=1\n")
    message(FATAL_ERROR "${what}: the runner never passed the advice point:\n${stored}")
endif()

# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P six_then_cool_down.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "six rewarded adverts")
scenario_fresh_work()
execute_process(
    COMMAND "${SPRINTWAY}" --headless --scene RoadSelect --frames 3000 --prefs "${prefs}"
            --autoplay-menu ads:6 --log "${log}" --clock 2026-03-05T14:00:00
    RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: the run failed (${rc}):\n${stdout}\n${err}")
endif()
file(READ "${log}" log_lines)
string(REGEX MATCHALL "HandleRewardedAdRewarded event received for [^\n]*" rewards "${log_lines}")
list(LENGTH rewards paid)
if(NOT paid EQUAL 6)
    message(FATAL_ERROR "${what}: ${paid} rewards reported, not 6:\n${log_lines}")
endif()
# The sixth reward came well within the first minute: the window runs 18 hours from it.
if(NOT log_lines MATCHES "menu autopilot: the cool-down timer shows 17:59:[0-5][0-9]\n")
    message(FATAL_ERROR "${what}: the timer pop-up never opened:\n${log_lines}")
endif()
scenario_read_store()
foreach(expected "rewTaken=6" "numberOfCoins=24000")
    if(NOT stored MATCHES "(^|\n)${expected}\n")
        message(FATAL_ERROR "${what}: expected ${expected} in the store:\n${stored}")
    endif()
endforeach()

# 18 hours later the allowance is back: the reward button opens the offer again and a seventh
# advert pays.
file(REMOVE "${log}")
execute_process(
    COMMAND "${SPRINTWAY}" --headless --scene RoadSelect --frames 900 --prefs "${prefs}"
            --autoplay-menu ads:1 --log "${log}" --clock 2026-03-06T08:01:00
    RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}, 18 hours later: the run failed (${rc}):\n${stdout}\n${err}")
endif()
file(READ "${log}" log_lines)
if(NOT log_lines MATCHES "menu autopilot: the offer shows\n.*HandleRewardedAdRewarded")
    message(FATAL_ERROR "${what}, 18 hours later: the offer did not pay:\n${log_lines}")
endif()
if(log_lines MATCHES "cool-down timer shows")
    message(FATAL_ERROR "${what}, 18 hours later: still cooling down:\n${log_lines}")
endif()
scenario_read_store()
foreach(expected "rewTaken=1" "numberOfCoins=28000")
    if(NOT stored MATCHES "(^|\n)${expected}\n")
        message(FATAL_ERROR "${what}, 18 hours later: expected ${expected} in the store:\n${stored}")
    endif()
endforeach()

# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P shop.cmake
# Hearts bought in the shop through its buttons: the shop button, the five-heart product, the
# confirmation's buy button and the done panel's close. 80000 coins leave 5000, and the five
# hearts come on top of the four a first visit has (three, and one as the clock moves on).
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "the heart shop")
scenario_fresh_work()
execute_process(
    COMMAND "${SPRINTWAY}" --headless --scene RoadSelect --frames 200 --prefs "${prefs}"
            --clock 2026-03-05T10:00:00 --set-pref numberOfCoins=80000 --autoplay-menu buy:5
            --log "${log}" --stats
    RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT stdout MATCHES "frames=200 ")
    message(FATAL_ERROR "${what}: the run failed (${rc}):\n${stdout}\n${err}")
endif()
file(READ "${log}" log_lines)
foreach(step "the shop" "hearts" "buy" "done")
    if(NOT log_lines MATCHES "menu autopilot: tap ${step} ")
        message(FATAL_ERROR "${what}: the autopilot never tapped ${step}:\n${log_lines}")
    endif()
endforeach()
scenario_read_store()
foreach(expected "numberOfCoins=5000" "numberOfHealths=9")
    if(NOT stored MATCHES "(^|\n)${expected}\n")
        message(FATAL_ERROR "${what}: expected ${expected} in the store:\n${stored}")
    endif()
endforeach()

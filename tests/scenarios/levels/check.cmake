# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -DLEVEL=<build index> -P check.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(prefs "${WORK}/prefs.db")
set(log "${WORK}/debug.log")

# Long enough for the longest course at run speed and the whole finish sequence after it.
execute_process(
    COMMAND "${SPRINTWAY}" --headless --scene ${LEVEL} --autoplay --frames 4800
            --prefs "${prefs}" --stats --log "${log}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "level ${LEVEL}: the run failed (${rc}):\n${out}\n${err}")
endif()

file(READ "${log}" lines)
if(lines MATCHES "autopilot: the runner is gone")
    message(FATAL_ERROR "level ${LEVEL}: the runner died on the way")
endif()
math(EXPR next "${LEVEL} + 1")
if(NOT lines MATCHES "levelAT= ${next}")
    message(FATAL_ERROR "level ${LEVEL}: the finish line was never passed:\n${lines}")
endif()

execute_process(
    COMMAND "${SPRINTWAY}" --headless --prefs "${prefs}" --print-prefs
    RESULT_VARIABLE rc OUTPUT_VARIABLE stored ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--print-prefs failed (${rc}):\n${err}")
endif()
foreach(expected "levelAT=${next}" "isPassed=1" "Ticket=1")
    if(NOT stored MATCHES "(^|\n)${expected}\n")
        message(FATAL_ERROR "level ${LEVEL}: expected ${expected} in the store:\n${stored}")
    endif()
endforeach()
if(NOT stored MATCHES "(^|\n)numberOfCoins=([0-9]+)")
    message(FATAL_ERROR "level ${LEVEL}: no numberOfCoins in the store:\n${stored}")
endif()
set(coins "${CMAKE_MATCH_2}")
math(EXPR reward "50 * ${LEVEL}")
if(coins LESS 50 OR coins LESS reward)
    message(FATAL_ERROR "level ${LEVEL}: only ${coins} coins (the reward alone is ${reward})")
endif()
message(STATUS "level ${LEVEL}: finished with ${coins} coins")

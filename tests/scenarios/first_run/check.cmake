# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "first run")
scenario_fresh_work()

# One start of the program in the menu with a menu autopilot goal; its debug log in ${lines}.
# The clock is fixed so the hearts' own regeneration cannot blur the count.
function(first_run_start step)
    file(REMOVE "${log}")
    execute_process(
        COMMAND "${SPRINTWAY}" --headless --scene RoadSelect --prefs "${prefs}" --log "${log}"
                --clock 2026-03-05T14:00:00 ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what}, ${step}: the run failed (${rc}):\n${stdout}\n${err}")
    endif()
    file(READ "${log}" text)
    set(lines "${text}" PARENT_SCOPE)
endfunction()

function(expect_in_order step text)
    set(rest "${text}")
    foreach(line ${ARGN})
        string(FIND "${rest}" "${line}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${what}, ${step}: no \"${line}\" (in this order) in:\n${text}")
        endif()
        string(SUBSTRING "${rest}" ${at} -1 rest)
    endforeach()
endfunction()

macro(expect_stored step)
    scenario_expect_stored("${what}, ${step}" ${ARGN})
endmacro()

# The grass road, left through the pause panel: back in the menu the welcome comes.
first_run_start("grass road" --autoplay-menu grass --frames 480
                --press 300:Pause.PauseMenuBehaviour.ExitOnClick)
expect_in_order("grass road" "${lines}"
    "menu autopilot: tap road \"GrassRoad\""
    "menu autopilot: back in the menu"
    "menu autopilot: the welcome explanation shows")
expect_stored("grass road" "fTime=2")
scenario_read_store()
scenario_stored_int("${what}" numberOfHealths)
math(EXPR graduated "${value} + 10")

# Coins granted; the first road bought graduates the player with ten hearts more.
first_run_start("first unlock" --set-pref numberOfCoins=30000 --autoplay-menu unlock:asphalt
                --frames 900)
expect_in_order("first unlock" "${lines}"
    "menu autopilot: tap unlock"
    "menu autopilot: the graduation's line animation plays"
    "menu autopilot: the graduation gives hearts"
    "menu autopilot: the graduation pop-up shows with ${graduated} hearts, the heart timer shown")
if(lines MATCHES "welcome explanation")
    message(FATAL_ERROR "${what}, first unlock: the welcome came a second time:\n${lines}")
endif()
expect_stored("first unlock" "notGraduated=1" "asphaltRoadState=1" "numberOfCoins=5000"
              "numberOfHealths=${graduated}")

# A second road bought: no graduation, no hearts.
first_run_start("second unlock" --set-pref numberOfCoins=50000 --autoplay-menu unlock:iced
                --frames 900)
if(lines MATCHES "graduation")
    message(FATAL_ERROR "${what}, second unlock: the graduation played again:\n${lines}")
endif()
expect_stored("second unlock" "icedRoadState=1" "numberOfCoins=0"
              "numberOfHealths=${graduated}")

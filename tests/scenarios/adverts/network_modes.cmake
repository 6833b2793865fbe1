# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P network_modes.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)

# One start of the menu from an empty store; its debug log in ${lines}.
function(menu_run what)
    scenario_fresh_work()
    execute_process(
        COMMAND "${SPRINTWAY}" --headless --scene RoadSelect --frames 400 --prefs "${prefs}"
                --log "${log}" ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what}: the run failed (${rc}):\n${stdout}\n${err}")
    endif()
    file(READ "${log}" text)
    set(lines "${text}" PARENT_SCOPE)
    set(prefs "${prefs}" PARENT_SCOPE)
endfunction()

# Fails unless the log holds exactly `count` lines that begin with `line`.
function(expect_lines what count line)
    string(REGEX MATCHALL "(^|\n)${line}[^\n]*" found "${lines}")
    list(LENGTH found n)
    if(NOT n EQUAL count)
        message(FATAL_ERROR "${what}: ${n} lines \"${line}...\", not ${count}:\n${lines}")
    endif()
endfunction()

function(expect_nothing_paid what)
    expect_lines("${what}" 0 "HandleRewardedAdRewarded")
    scenario_read_store()
    if(stored MATCHES "(^|\n)numberOfCoins=[1-9]" OR stored MATCHES "(^|\n)rewTaken=[1-9]")
        message(FATAL_ERROR "${what}: a reward was paid:\n${stored}")
    endif()
endfunction()

set(what "offline, then reachable")
menu_run("${what}" --network off-until:120)
set(unreachable "with message: Network unreachable")
expect_lines("${what}" 1 "HandleFailedToReceiveAd event received ${unreachable}")
expect_lines("${what}" 1 "HandleRewardedAdFailedToLoad event received ${unreachable}")
expect_lines("${what}" 1 "HandleAdLoaded event received")
expect_lines("${what}" 1 "HandleRewardedAdLoaded event received")

set(what "no fill")
menu_run("${what}" --ads no-fill --autoplay-menu ads:1)
expect_lines("${what}" 1 "HandleFailedToReceiveAd event received with message: No fill")
expect_lines("${what}" 1 "HandleRewardedAdFailedToLoad event received with message: No fill")
expect_nothing_paid("${what}")

set(what "adverts that cannot be shown")
menu_run("${what}" --ads fail-show --autoplay-menu ads:1)
# Only the first advert carries the failed-to-show handler; the ones asked for after a watch
# tap carry the short set.
expect_lines("${what}" 1 "HandleRewardedAdFailedToShow event received with message: ")
expect_lines("${what}" 0 "HandleRewardedAdOpening")
expect_nothing_paid("${what}")

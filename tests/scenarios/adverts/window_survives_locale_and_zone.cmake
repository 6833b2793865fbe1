# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P window_survives_locale_and_zone.cmake
# Six rewarded adverts watched on a US English device in UTC-11; the device then moves to
# Turkish in UTC+14 an hour before the window ends (still cooling down), and to German in UTC
# just after it (the allowance is back). The --clock of each run is that device's local time.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "the advert window across a locale and a zone change")
scenario_fresh_work()

function(run_menu where locale zone clock ads frames)
    file(REMOVE "${log}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} TZ=${zone}
                "${SPRINTWAY}" --headless --scene RoadSelect --frames ${frames} --prefs "${prefs}"
                --autoplay-menu ads:${ads} --log "${log}" --clock ${clock}
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what}, ${where}: the run failed (${rc}):\n${stdout}\n${err}")
    endif()
    file(READ "${log}" lines)
    set(log_lines "${lines}" PARENT_SCOPE)
endfunction()

# 01:00 UTC on 6 March: the window ends at about 19:00 UTC.
run_menu("in UTC-11" en_US.UTF-8 "<-11>11" 2026-03-05T14:00:00 6 3000)
if(NOT log_lines MATCHES "menu autopilot: the cool-down timer shows 17:59:[0-5][0-9]\n")
    message(FATAL_ERROR "${what}: the six adverts did not start the window:\n${log_lines}")
endif()
scenario_expect_stored("${what}, six adverts" "rewTaken=6" "numberOfCoins=24000")

# 18:00 UTC: an hour of the window is left, whatever the local texts say.
run_menu("in UTC+14, in Turkish" tr_TR.UTF-8 "<+14>-14" 2026-03-07T08:00:00 1 900)
if(NOT log_lines MATCHES "menu autopilot: the cool-down timer shows (0:59|1:00):[0-5][0-9]\n")
    message(FATAL_ERROR "${what}, UTC+14: the cool-down did not run on:\n${log_lines}")
endif()
if(log_lines MATCHES "HandleRewardedAdRewarded")
    message(FATAL_ERROR "${what}, UTC+14: an advert paid during the cool-down:\n${log_lines}")
endif()
scenario_expect_stored("${what}, UTC+14" "rewTaken=6" "numberOfCoins=24000")

# 19:02 UTC: the window has ended; the offer pays again.
run_menu("in UTC, in German" de_DE.UTF-8 UTC0 2026-03-06T19:02:00 1 900)
if(NOT log_lines MATCHES "menu autopilot: the offer shows\n.*HandleRewardedAdRewarded")
    message(FATAL_ERROR "${what}, after the window: the offer did not pay:\n${log_lines}")
endif()
scenario_expect_stored("${what}, after the window" "rewTaken=1" "numberOfCoins=28000")

# Shared steps of the whole-program scenarios (run with cmake -P): a fresh scratch folder,
# a headless run that must succeed, the store as --print-prefs shows it, the autopilot's summary.

# Empties WORK and sets prefs and log paths inside it.
macro(scenario_fresh_work)
    file(REMOVE_RECURSE "${WORK}")
    file(MAKE_DIRECTORY "${WORK}")
    set(prefs "${WORK}/prefs.db")
    set(log "${WORK}/debug.log")
endmacro()

# Runs the program headless with the autopilot; fails the scenario unless it exits 0 and plays
# every frame. The standard output lands in ${out}. With DT set (-DDT=0.0069444 or
# -DDT=jitter:0.004-0.04) the frames come at that pace instead of 1/60 s.
function(scenario_autoplay what scene frames)
    set(pace)
    if(DEFINED DT)
        set(pace --dt ${DT})
    endif()
    execute_process(
        COMMAND "${SPRINTWAY}" --headless --scene ${scene} --autoplay --frames ${frames} ${pace}
                --prefs "${prefs}" --stats --log "${log}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what}: the run failed (${rc}):\n${stdout}\n${err}")
    endif()
    if(NOT stdout MATCHES "frames=${frames} ")
        message(FATAL_ERROR "${what}: the run did not play ${frames} frames:\n${stdout}")
    endif()
    set(out "${stdout}" PARENT_SCOPE)
endfunction()

# The store after the run, as "key=value" lines, in ${stored}.
function(scenario_read_store)
    execute_process(
        COMMAND "${SPRINTWAY}" --headless --prefs "${prefs}" --print-prefs
        RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "--print-prefs failed (${rc}):\n${err}")
    endif()
    set(stored "${text}" PARENT_SCOPE)
endfunction()

# Fails unless every "key=value" given stands in the store; `where` starts the message. The
# store is left in ${stored}.
function(scenario_expect_stored where)
    scenario_read_store()
    foreach(expected ${ARGN})
        if(NOT stored MATCHES "(^|\n)${expected}\n")
            message(FATAL_ERROR "${where}: expected ${expected} in the store:\n${stored}")
        endif()
    endforeach()
    set(stored "${stored}" PARENT_SCOPE)
endfunction()

# The integer stored under key, in ${value}; fails when the key is missing.
function(scenario_stored_int what key)
    if(NOT stored MATCHES "(^|\n)${key}=(-?[0-9]+)")
        message(FATAL_ERROR "${what}: no ${key} in the store:\n${stored}")
    endif()
    set(value "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# Fails when the runner died; otherwise ${ran} and ${shown} hold the distance the autopilot saw
# the runner cover and the distance its HUD showed at the end.
function(scenario_autopilot_summary what)
    file(READ "${log}" lines)
    if(lines MATCHES "autopilot: the runner is gone")
        message(FATAL_ERROR "${what}: the runner died on the way")
    endif()
    if(NOT lines MATCHES "autopilot: ran ([0-9]+) units, the HUD shows ([0-9]+)M")
        message(FATAL_ERROR "${what}: the autopilot left no summary in the log:\n${lines}")
    endif()
    set(ran "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(shown "${CMAKE_MATCH_2}" PARENT_SCOPE)
    set(log_lines "${lines}" PARENT_SCOPE)
endfunction()

# The autopilot's account of the run from the log read by scenario_autopilot_summary:
# ${hazards} passed, ${jumps} made, ${coins_taken} of ${coins_met} coins, ${window} frames of
# the tightest jump (0 when no jump was needed).
function(scenario_autopilot_tally what)
    if(NOT log_lines MATCHES "autopilot: summary: hazards passed ([0-9]+), jumps made ([0-9]+), coins taken ([0-9]+) of ([0-9]+), tightest window ([0-9]+) frames")
        message(FATAL_ERROR "${what}: the autopilot left no account of the run:\n${log_lines}")
    endif()
    set(hazards "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(jumps "${CMAKE_MATCH_2}" PARENT_SCOPE)
    set(coins_taken "${CMAKE_MATCH_3}" PARENT_SCOPE)
    set(coins_met "${CMAKE_MATCH_4}" PARENT_SCOPE)
    set(window "${CMAKE_MATCH_5}" PARENT_SCOPE)
endfunction()

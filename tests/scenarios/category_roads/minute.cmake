# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -DSCENE=<road scene> -DRECORD=<best key>
#       -P minute.cmake
# One minute of autoplay on SCENE from an empty store: the program exits 0, the runner lives,
# and the stored RECORD is above 0 and equals both the distance run and the HUD's label.
foreach(needed SPRINTWAY WORK SCENE RECORD)
    if(NOT DEFINED ${needed})
        message(FATAL_ERROR "minute.cmake needs -D${needed}=...")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(prefs "${WORK}/prefs.db")
set(log "${WORK}/debug.log")

execute_process(
    COMMAND "${SPRINTWAY}" --headless --scene ${SCENE} --autoplay --frames 3600
            --prefs "${prefs}" --stats --log "${log}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${SCENE}: the run failed (${rc}):\n${out}\n${err}")
endif()
if(NOT out MATCHES "frames=3600 ")
    message(FATAL_ERROR "${SCENE}: the run did not play 3600 frames:\n${out}")
endif()

execute_process(
    COMMAND "${SPRINTWAY}" --headless --prefs "${prefs}" --print-prefs
    RESULT_VARIABLE rc OUTPUT_VARIABLE stored ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--print-prefs failed (${rc}):\n${err}")
endif()
if(NOT stored MATCHES "(^|\n)${RECORD}=([0-9]+)")
    message(FATAL_ERROR "${SCENE}: no ${RECORD} in the store:\n${stored}")
endif()
set(record "${CMAKE_MATCH_2}")
# The run must have counted towards its own road only.
foreach(other grassRoadRecord desertRoadRecord icedRoadRecord asphaltRoadRecord)
    if(NOT other STREQUAL RECORD AND stored MATCHES "(^|\n)${other}=([0-9]+)")
        if(NOT CMAKE_MATCH_2 EQUAL 0)
            message(FATAL_ERROR "${SCENE}: the run also stored ${other}=${CMAKE_MATCH_2}")
        endif()
    endif()
endforeach()

file(READ "${log}" lines)
if(lines MATCHES "autopilot: the runner is gone")
    message(FATAL_ERROR "${SCENE}: the runner died within the minute (record ${record})")
endif()
if(NOT lines MATCHES "autopilot: ran ([0-9]+) units, the HUD shows ([0-9]+)M")
    message(FATAL_ERROR "${SCENE}: the autopilot left no summary in the log:\n${lines}")
endif()
set(ran "${CMAKE_MATCH_1}")
set(shown "${CMAKE_MATCH_2}")

if(record LESS_EQUAL 0)
    message(FATAL_ERROR "${SCENE}: ${RECORD} is ${record}")
endif()
if(NOT record EQUAL ran OR NOT record EQUAL shown)
    message(FATAL_ERROR
        "${SCENE}: ${RECORD}=${record}, but the runner ran ${ran} and the HUD shows ${shown}M")
endif()
message(STATUS "one minute on ${SCENE}: ${record} m")

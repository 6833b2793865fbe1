# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P check.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(prefs "${WORK}/prefs.db")
set(log "${WORK}/debug.log")

execute_process(
    COMMAND "${SPRINTWAY}" --headless --scene GrassRoad --autoplay --frames 3600
            --prefs "${prefs}" --stats --log "${log}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run failed (${rc}):\n${out}\n${err}")
endif()
if(NOT out MATCHES "frames=3600 ")
    message(FATAL_ERROR "the run did not play 3600 frames:\n${out}")
endif()

execute_process(
    COMMAND "${SPRINTWAY}" --headless --prefs "${prefs}" --print-prefs
    RESULT_VARIABLE rc OUTPUT_VARIABLE stored ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--print-prefs failed (${rc}):\n${err}")
endif()
if(NOT stored MATCHES "grassRoadRecord=([0-9]+)")
    message(FATAL_ERROR "no grassRoadRecord in the store:\n${stored}")
endif()
set(record "${CMAKE_MATCH_1}")

file(READ "${log}" lines)
if(lines MATCHES "autopilot: the runner is gone")
    message(FATAL_ERROR "the runner died within the minute (record ${record})")
endif()
if(NOT lines MATCHES "autopilot: ran ([0-9]+) units, the HUD shows ([0-9]+)M")
    message(FATAL_ERROR "the autopilot left no summary in the log:\n${lines}")
endif()
set(ran "${CMAKE_MATCH_1}")
set(shown "${CMAKE_MATCH_2}")

if(record LESS_EQUAL 0)
    message(FATAL_ERROR "grassRoadRecord is ${record}")
endif()
if(NOT record EQUAL ran OR NOT record EQUAL shown)
    message(FATAL_ERROR "grassRoadRecord=${record}, but the runner ran ${ran} and the HUD shows ${shown}M")
endif()
message(STATUS "one minute on the grass road: ${record} m")

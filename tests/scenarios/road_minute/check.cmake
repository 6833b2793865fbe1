# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -DSCENE=<road scene> -DRECORD=<best key>
#       [-DDT=<frame step> -DFRAMES=<frames>] -P check.cmake
# One minute of autoplay on SCENE from an empty store: the program exits 0, the runner lives,
# and the stored RECORD is above 0 and equals both the distance run and the HUD's label; no
# other road's best moves.
foreach(needed SPRINTWAY WORK SCENE RECORD)
    if(NOT DEFINED ${needed})
        message(FATAL_ERROR "check.cmake needs -D${needed}=...")
    endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)

scenario_fresh_work()
# A minute at 60 Hz, or FRAMES frames at the pace DT gives.
if(NOT DEFINED FRAMES)
    set(FRAMES 3600)
endif()
scenario_autoplay(${SCENE} ${SCENE} ${FRAMES})
scenario_read_store()
scenario_stored_int(${SCENE} ${RECORD})
set(record "${value}")
foreach(other grassRoadRecord desertRoadRecord icedRoadRecord asphaltRoadRecord)
    if(NOT other STREQUAL RECORD AND stored MATCHES "(^|\n)${other}=([0-9]+)")
        if(NOT CMAKE_MATCH_2 EQUAL 0)
            message(FATAL_ERROR "${SCENE}: the run also stored ${other}=${CMAKE_MATCH_2}")
        endif()
    endif()
endforeach()
scenario_autopilot_summary(${SCENE})
if(record LESS_EQUAL 0)
    message(FATAL_ERROR "${SCENE}: ${RECORD} is ${record}")
endif()
if(NOT record EQUAL ran OR NOT record EQUAL shown)
    message(FATAL_ERROR
        "${SCENE}: ${RECORD}=${record}, but the runner ran ${ran} and the HUD shows ${shown}M")
endif()
message(STATUS "${FRAMES} frames on ${SCENE}: ${record} m")

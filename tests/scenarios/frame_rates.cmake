# The game does not depend on the display: the autopilot finishes levels and survives a road
# at other frame paces than 60 Hz. A sample of tools/frame_rate_matrix.sh, which plays every
# level and ten minutes of every road at every pace: the levels with the widest pits and the
# tightest jumps, at the paces where they were once lost (a slow display, one slower still,
# uneven frames), and a minute of the grass road at 144 Hz. Frames are counted for 150 s of game time a level.
foreach(case "12 0.0333333 4500" "10 0.04 3750" "10 jitter:0.004-0.04:5 7100"
             "18 jitter:0.004-0.04:2 7100" "23 jitter:0.004-0.04:2 7100" "24 0.0333333 4500")
    string(REPLACE " " ";" case "${case}")
    list(GET case 0 level)
    list(GET case 1 dt)
    list(GET case 2 frames)
    string(REGEX REPLACE "[:.]" "_" tag "${dt}")
    add_test(NAME scenario.frame_rates.level${level}_at_${tag}
        COMMAND ${CMAKE_COMMAND}
            -DSPRINTWAY=$<TARGET_FILE:sprintway>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/frame_rates/level${level}_${tag}
            -DLEVEL=${level} -DDT=${dt} -DFRAMES=${frames}
            -P ${CMAKE_CURRENT_LIST_DIR}/levels/check.cmake)
    set_tests_properties(scenario.frame_rates.level${level}_at_${tag}
        PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")
endforeach()

add_test(NAME scenario.frame_rates.grass_minute_at_144hz
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/frame_rates/grass_144hz
        -DSCENE=GrassRoad -DRECORD=grassRoadRecord -DDT=0.0069444 -DFRAMES=8640
        -P ${CMAKE_CURRENT_LIST_DIR}/road_minute/check.cmake)
set_tests_properties(scenario.frame_rates.grass_minute_at_144hz
    PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

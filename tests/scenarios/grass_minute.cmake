# One minute of autoplay on the grass road: the run survives, and the stored grass best is the
# distance the runner covered and the distance its HUD shows.
add_test(NAME scenario.grass_minute
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/grass_minute
        -DSCENE=GrassRoad
        -DRECORD=grassRoadRecord
        -P ${CMAKE_CURRENT_LIST_DIR}/road_minute/check.cmake)
set_tests_properties(scenario.grass_minute PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

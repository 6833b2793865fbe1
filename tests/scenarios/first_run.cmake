# The game's first run as a player meets it, from an empty store: the grass road entered and
# left for the menu, where the welcome explanation shows; coins granted, the first road bought
# plays the graduation with its ten hearts and brings the heart timer up; a second road bought
# plays nothing more.
add_test(NAME scenario.first_run
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/first_run
        -P ${CMAKE_CURRENT_LIST_DIR}/first_run/check.cmake)
set_tests_properties(scenario.first_run PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

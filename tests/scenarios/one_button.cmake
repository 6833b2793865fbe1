# The one-button player (one frame of jump per jump, never turbo, the one-button assist on)
# finishes a sample of levels, first, middle and last; tools/one_button_levels.sh plays all 24.
foreach(level 1 16 24)
    add_test(NAME scenario.one_button.level${level}
        COMMAND ${CMAKE_COMMAND}
            -DSPRINTWAY=$<TARGET_FILE:sprintway>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/one_button${level}
            -DLEVEL=${level}
            -P ${CMAKE_CURRENT_LIST_DIR}/one_button/check.cmake)
    set_tests_properties(scenario.one_button.level${level} PROPERTIES
        ENVIRONMENT "${SPRINTWAY_TEST_ENV}")
endforeach()

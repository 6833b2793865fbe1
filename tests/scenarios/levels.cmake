# Each level played by the autopilot from an empty store reaches its finish line: the next
# level opens ("levelAT" = build index + 1, a first pass from an empty store), "isPassed" and
# "Ticket" are set, and the coins hold the level's reward and what was gathered on the way.
foreach(level 1 2 3)
    add_test(NAME scenario.level${level}_finish
        COMMAND ${CMAKE_COMMAND}
            -DSPRINTWAY=$<TARGET_FILE:sprintway>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/level${level}
            -DLEVEL=${level}
            -P ${CMAKE_CURRENT_LIST_DIR}/levels/check.cmake)
    set_tests_properties(scenario.level${level}_finish PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")
endforeach()

# Each level played by the autopilot from an empty store reaches its finish line: the next
# level opens ("levelAT" = build index + 1, a first pass from an empty store), "isPassed" and
# "Ticket" are set, and the coins hold the level's reward and what was gathered on the way.
foreach(level RANGE 1 24)
    add_test(NAME scenario.level${level}_finish
        COMMAND ${CMAKE_COMMAND}
            -DSPRINTWAY=$<TARGET_FILE:sprintway>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/level${level}
            -DLEVEL=${level}
            -P ${CMAKE_CURRENT_LIST_DIR}/levels/check.cmake)
    set_tests_properties(scenario.level${level}_finish PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")
endforeach()

# The level scenes are built from the course files under levels/: they must be current, every
# template they place must exist, and nothing may overlap what it must not.
find_program(SPRINTWAY_PYTHON3 python3)
if(SPRINTWAY_PYTHON3)
    add_test(NAME scenario.levels.courses_current
        COMMAND ${SPRINTWAY_PYTHON3} -B ${PROJECT_SOURCE_DIR}/tools/make_levels.py --check)
    # The checks themselves, on courses a designer could get wrong.
    add_test(NAME scenario.levels.course_checks
        COMMAND ${SPRINTWAY_PYTHON3} -B ${PROJECT_SOURCE_DIR}/tests/tools/course_checks_test.py)
endif()

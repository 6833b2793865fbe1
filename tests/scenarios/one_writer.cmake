# Two copies of the game on one store: while the first plays, a second started on the same
# store says so on standard error and stops with status 2 before it changes anything; the
# first's record is what the store holds afterwards.
add_test(NAME scenario.one_writer
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/one_writer
        -P ${CMAKE_CURRENT_LIST_DIR}/one_writer/check.cmake)
set_tests_properties(scenario.one_writer PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

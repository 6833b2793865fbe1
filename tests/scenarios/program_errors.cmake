# The program's own errors: each gives one line on standard error and exit status 2.
add_test(NAME scenario.program_errors
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DBROKEN=${CMAKE_CURRENT_SOURCE_DIR}/data/broken_assets
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/program_errors
        -P ${CMAKE_CURRENT_LIST_DIR}/program_errors/check.cmake)
set_tests_properties(scenario.program_errors PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

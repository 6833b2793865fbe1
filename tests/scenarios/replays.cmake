# Recorded runs as tests. A run recorded from the autopilot plays back at five display rates
# with the recorded run's state hash; the runs kept in tests/replays (made once by the
# autopilot: levels 1, 8, 16 and 24 and a minute of each road) each play back at 30, 60
# and 144 Hz and with uneven frames to the hash they hold; a change to physics or content that
# moves a run fails here, naming the step by which the runs part. A damaged recording is
# refused. A new recording after a deliberate change: see tests/replays/README.md.
add_test(NAME scenario.replays.record_and_replay
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/replays/record
        -P ${CMAKE_CURRENT_LIST_DIR}/replays/record_and_replay.cmake)
set_tests_properties(scenario.replays.record_and_replay
    PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

file(GLOB KEPT_REPLAYS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../replays/*.run)
foreach(recording ${KEPT_REPLAYS})
    get_filename_component(name ${recording} NAME_WE)
    add_test(NAME scenario.replays.kept_${name}
        COMMAND ${CMAKE_COMMAND}
            -DSPRINTWAY=$<TARGET_FILE:sprintway>
            -DRECORDING=${recording}
            -P ${CMAKE_CURRENT_LIST_DIR}/replays/kept.cmake)
    set_tests_properties(scenario.replays.kept_${name}
        PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")
endforeach()

# The best run kept in the store and its ghost, which changes nothing of the run.
add_test(NAME scenario.replays.ghost
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/replays/ghost
        -P ${CMAKE_CURRENT_LIST_DIR}/replays/ghost.cmake)
set_tests_properties(scenario.replays.ghost
    PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

# The rewarded adverts as a player meets them: the menu autopilot watches six in the road menu
# from an empty store, each worth 4000 coins, and then the reward button opens the cool-down
# timer instead of the offer; started again 18 hours later, the menu offers adverts again.
add_test(NAME scenario.adverts_six_then_cool_down
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/adverts
        -P ${CMAKE_CURRENT_LIST_DIR}/adverts/six_then_cool_down.cmake)
set_tests_properties(scenario.adverts_six_then_cool_down PROPERTIES
    ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

# How the menu's adverts answer what the network does, from the command line: offline at the
# first frame and reachable later (each advert asked for again once), an advert network with
# nothing to serve, and adverts that load but cannot be shown; only the log tells, nothing pays.
add_test(NAME scenario.adverts_network_modes
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/adverts_network_modes
        -P ${CMAKE_CURRENT_LIST_DIR}/adverts/network_modes.cmake)
set_tests_properties(scenario.adverts_network_modes PROPERTIES
    ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

# The cool-down's window as a player who travels meets it: watched in one locale and zone, it
# still runs in another locale and 25 hours of zones away, and ends when it should.
add_test(NAME scenario.adverts_window_survives_locale_and_zone
    COMMAND ${CMAKE_COMMAND}
        -DSPRINTWAY=$<TARGET_FILE:sprintway>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/adverts_window_survives
        -P ${CMAKE_CURRENT_LIST_DIR}/adverts/window_survives_locale_and_zone.cmake)
set_tests_properties(scenario.adverts_window_survives_locale_and_zone PROPERTIES
    ENVIRONMENT "${SPRINTWAY_TEST_ENV}")

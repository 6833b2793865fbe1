# The main menu as a player meets it, across runs of the program: a level played end to end
# from the menu and back (and practised), hearts that regenerate while the game is closed, and
# hearts bought.
foreach(flow typical_level practice_level last_levels hearts_across_runs shop)
    add_test(NAME scenario.menu_${flow}
        COMMAND ${CMAKE_COMMAND}
            -DSPRINTWAY=$<TARGET_FILE:sprintway>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/menu_${flow}
            -P ${CMAKE_CURRENT_LIST_DIR}/menu/${flow}.cmake)
    set_tests_properties(scenario.menu_${flow} PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")
endforeach()

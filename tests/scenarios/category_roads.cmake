# The desert, iced and asphalt roads: each plays one minute of autoplay, the run survives, and
# the road's own best distance is what the runner covered and what its HUD shows. A content
# check keeps the derived road files in step with the grass road they come from.
foreach(road Desert Iced Asphalt)
    string(TOLOWER "${road}" category)
    add_test(NAME scenario.category_roads.${category}_minute
        COMMAND ${CMAKE_COMMAND}
            -DSPRINTWAY=$<TARGET_FILE:sprintway>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/category_roads/${category}
            -DSCENE=${road}Road
            -DRECORD=${category}RoadRecord
            -P ${CMAKE_CURRENT_LIST_DIR}/road_minute/check.cmake)
    set_tests_properties(scenario.category_roads.${category}_minute
        PROPERTIES ENVIRONMENT "${SPRINTWAY_TEST_ENV}")
endforeach()

find_program(SPRINTWAY_PYTHON3 python3)
if(SPRINTWAY_PYTHON3)
    add_test(NAME scenario.category_roads.derived_files_current
        COMMAND ${SPRINTWAY_PYTHON3} -B ${PROJECT_SOURCE_DIR}/tools/make_category_roads.py --check)
endif()

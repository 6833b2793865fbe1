# The game's folders include each other only downwards (the direction is written in
# tools/folder_includes.py and drawn in docs/ARCHITECTURE.md): a wrong include fails here,
# naming its file and line.
find_program(SPRINTWAY_PYTHON3 python3)
if(SPRINTWAY_PYTHON3)
    add_test(NAME architecture.game_folder_direction
        COMMAND ${SPRINTWAY_PYTHON3} -B ${PROJECT_SOURCE_DIR}/tools/folder_includes.py --check)
    # The check itself, on small trees with a wrong include in them.
    add_test(NAME architecture.folder_direction_check
        COMMAND ${SPRINTWAY_PYTHON3} -B ${PROJECT_SOURCE_DIR}/tests/tools/folder_includes_test.py)
endif()

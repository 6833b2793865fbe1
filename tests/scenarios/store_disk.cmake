# The store on a disk the program cannot fill as it likes: a level played from the menu onto a
# small memory disk with little or no room left, or a read-only one. Needs a mount space of its
# own (root, or a user namespace); the scenario is skipped where the machine gives none.
foreach(disk 8k_free full read_only)
    add_test(NAME scenario.store_disk_${disk}
        COMMAND ${CMAKE_COMMAND}
            -DSPRINTWAY=$<TARGET_FILE:sprintway>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/store_disk_${disk}
            -DDISK=${disk}
            -P ${CMAKE_CURRENT_LIST_DIR}/store_disk/check.cmake)
    set_tests_properties(scenario.store_disk_${disk} PROPERTIES
        ENVIRONMENT "${SPRINTWAY_TEST_ENV}"
        SKIP_REGULAR_EXPRESSION "no mount space of its own")
endforeach()

# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -DDISK=8k_free|full|read_only -P check.cmake
# Level 1 from the menu, as in the typical level, with the store on a 64 KB memory disk. With
# 8 KB left everything earned reaches the file and the run ends well. On a full disk or a
# read-only one nothing can be written: the log says so once, and the program ends with a
# status that is not 0 and a line on standard error, instead of a quiet success.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "a level onto a disk (${DISK})")
scenario_fresh_work()
set(disk "${WORK}/disk")
file(MAKE_DIRECTORY "${disk}")
set(prefs "${disk}/prefs.db")

if(DISK STREQUAL "8k_free")
    set(prepare "dd if=/dev/zero of='${disk}/filler' bs=1k count=56 status=none")
elseif(DISK STREQUAL "full")
    set(prepare "dd if=/dev/zero of='${disk}/filler' bs=1k count=64 status=none 2>/dev/null; true")
else()
    set(prepare "mount -o remount,ro '${disk}'")
endif()

# One shell in a mount space of its own: the disk, the run, the store read back, and the disk
# gone again with the shell.
set(run "'${SPRINTWAY}' --headless --scene RoadSelect --frames 3300 --prefs '${prefs}' --clock 2026-03-05T10:00:00 --autoplay-menu level:1 --set-pref numberOfCoins=80000 --set-pref asphaltRoadState=1 --log '${log}' --stats")
execute_process(
    COMMAND unshare --mount --propagation private sh -c
        "mount -t tmpfs -o size=64k tmpfs '${disk}' || exit 99
         ${prepare}
         ${run} > '${WORK}/stdout' 2> '${WORK}/stderr'
         echo $? > '${WORK}/status'
         '${SPRINTWAY}' --headless --prefs '${prefs}' --print-prefs > '${WORK}/stored' 2>&1
         umount '${disk}'"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(STATUS "${what}: no mount space of its own here (${rc}): ${err}")
    return()
endif()
file(READ "${WORK}/status" status)
string(STRIP "${status}" status)
file(READ "${WORK}/stderr" stderr)
file(READ "${WORK}/stored" stored)
file(READ "${log}" log_lines)
string(REGEX MATCHALL "cannot be written" told "${log_lines}")
list(LENGTH told told)

if(NOT log_lines MATCHES "menu autopilot: tap level \"Level1\".*levelAT= 2\n")
    message(FATAL_ERROR "${what}: level 1 was not played to its finish:\n${log_lines}")
endif()
if(DISK STREQUAL "8k_free")
    if(NOT status EQUAL 0 OR NOT told EQUAL 0)
        message(FATAL_ERROR "${what}: status ${status}, ${told} lines of a refused write:\n${stderr}\n${log_lines}")
    endif()
    foreach(expected "levelAT=2" "Ticket=1" "UserManual=1")
        if(NOT stored MATCHES "(^|\n)${expected}\n")
            message(FATAL_ERROR "${what}: expected ${expected} in the store:\n${stored}")
        endif()
    endforeach()
    scenario_stored_int("${what}" numberOfCoins)
    if(value LESS 80050)
        message(FATAL_ERROR "${what}: ${value} coins, the level's reward and coins are missing")
    endif()
else()
    if(status EQUAL 0)
        message(FATAL_ERROR "${what}: the run ended with status 0 and the progress unsaved:\n${stored}")
    endif()
    if(NOT told EQUAL 1)
        message(FATAL_ERROR "${what}: ${told} log lines about the refused writes, not one:\n${log_lines}")
    endif()
    if(NOT stderr MATCHES "could not be saved")
        message(FATAL_ERROR "${what}: nothing on standard error:\n${stderr}")
    endif()
    if(log_lines MATCHES "written again")
        message(FATAL_ERROR "${what}: the log says the file is written again:\n${log_lines}")
    endif()
endif()
message(STATUS "${what}: status ${status}, ${told} lines of a refused write")

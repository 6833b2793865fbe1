# cmake -DSPRINTWAY=<program> -DWORK=<scratch dir> -P check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../lib/helpers.cmake)
set(what "a second copy of the game")
scenario_fresh_work()
# The first copy plays long enough; the second starts once the first has written its log's
# first line (it has the store by then), and the first is asked to quit once the second ended.
execute_process(
    COMMAND sh -c
        "'${SPRINTWAY}' --headless --scene RoadSelect --frames 100000 --prefs '${prefs}' --set-pref numberOfCoins=25000 --log '${log}' > '${WORK}/first.out' 2>&1 &
         first=$!
         for i in $(seq 100); do [ -s '${log}' ] && break; sleep 0.1; done
         '${SPRINTWAY}' --headless --scene RoadSelect --frames 60 --prefs '${prefs}' --set-pref numberOfCoins=1 > '${WORK}/second.out' 2> '${WORK}/second.err'
         echo $? > '${WORK}/second.status'
         kill -TERM $first
         wait $first
         echo $? > '${WORK}/first.status'"
    RESULT_VARIABLE rc)
file(READ "${WORK}/second.status" second)
file(READ "${WORK}/second.err" err)
string(STRIP "${second}" second)
if(NOT second EQUAL 2 OR NOT err MATCHES "^sprintway: another copy of the game is using the preference file [^\n]*\n$")
    message(FATAL_ERROR "${what}: status ${second}, standard error:\n${err}")
endif()
scenario_expect_stored("${what}" "numberOfCoins=25000")

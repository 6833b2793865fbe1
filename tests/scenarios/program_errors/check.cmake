# Each case: the arguments separated by commas, a bar, and a piece of the one line the program
# must print. Every case runs headless or fails before a window could open.
file(MAKE_DIRECTORY ${WORK})
set(prefs ${WORK}/p.sqlite)
# A FIFO as the log used to hang the program in its opening, waiting for a reader.
file(REMOVE ${WORK}/fifo)
execute_process(COMMAND mkfifo ${WORK}/fifo RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make a FIFO in ${WORK}")
endif()
set(cases
    "--headless,--bogus|unknown flag --bogus"
    "--headless,--frames|--frames needs a whole number"
    "--headless,--scene,Nowhere|no scene named \"Nowhere\""
    "--headless,--scene,99|no scene with build index 99"
    "--headless,--size,10x10|--size needs WxH"
    "--headless,--clock,3000-01-01T00:00:00|--clock needs a local time YYYY-MM-DDTHH:MM:SS in the years 1970 to 2999"
    "--headless,--clock,0001-01-01T00:00:00|--clock needs a local time YYYY-MM-DDTHH:MM:SS in the years 1970 to 2999"
    "--headless,--press,0:Game.GameController.PauseGame|--press needs FRAME:OBJECT.COMPONENT.OPERATION"
    "--headless,--scene,GrassRoad,--frames,5,--press,3:Nobody.Player.Die|press at frame 3: no object \"Nobody\""
    "--headless,--scene,GrassRoad,--frames,5,--press,3:Runner.Player.Fly|Player has no operation \"Fly\""
    "--headless,--scene,GrassRoad,--frames,5,--press,1:Runner.Player.Fly|Player has no operation \"Fly\""
    "--headless,--assets,${BROKEN},--scene,Broken,--frames,3|scenes/broken.json: /objects/0/components/0/type: unknown component type \"Nope\""
    "--headless,--assets,${BROKEN},--scene,Missing,--frames,3|scenes/missing.json: cannot read"
    "--headless,--frames,1,--log,${WORK}/no/such/folder/log.txt|cannot write the log to ${WORK}/no/such/folder/log.txt"
    "--headless,--frames,1,--log,${WORK}|cannot write the log to ${WORK}: Is a directory"
    "--headless,--frames,1,--log,${WORK}/fifo|cannot write the log to ${WORK}/fifo: not a regular file"
    "--headless,--frames,1,--log,/dev/full|cannot write the log to /dev/full: not a regular file"
)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts -1 expected)
    list(REMOVE_AT parts -1)
    string(REPLACE "," ";" args "${parts}")
    execute_process(COMMAND ${SPRINTWAY} ${args} --prefs ${prefs} TIMEOUT 60
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 2)
        message(FATAL_ERROR "${args}: exit status ${status}, expected 2\n${err}")
    endif()
    string(FIND "${err}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${args}: expected \"${expected}\" on standard error, got:\n${err}")
    endif()
    string(REGEX MATCHALL "sprintway: " lines "${err}")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${args}: expected one error line, got:\n${err}")
    endif()
endforeach()

# A store path that is not a file is refused at once, in one line, before anything reads it: a
# pipe used to hang the program in its first read.
file(REMOVE ${WORK}/pipe)
execute_process(COMMAND mkfifo ${WORK}/pipe RESULT_VARIABLE made)
if(made EQUAL 0)
    foreach(args "--headless;--print-prefs" "--headless;--scene;RoadSelect;--frames;5")
        execute_process(COMMAND ${SPRINTWAY} ${args} --prefs ${WORK}/pipe TIMEOUT 60
            RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT status EQUAL 2 OR NOT err MATCHES "^sprintway: the preference file [^\n]*/pipe is a pipe, not a file\n$")
            message(FATAL_ERROR "${args} on a pipe: exit status ${status}:\n${err}")
        endif()
    endforeach()
endif()

# A kept recording plays back to the hash it holds at 30, 60 and 144 Hz and with uneven frames
# (the program itself compares, and names the step by which the runs part when they do). It
# plays on the content of today's build: a change of a level, a road or a panel that leaves the
# run as it was passes, one that changes the run fails at the step where the runs part.
include(${CMAKE_CURRENT_LIST_DIR}/replay.cmake)
foreach(dt 0.0333333 0.0166667 0.0069444 jitter:0.004-0.04:7)
    replay_at("${RECORDING}" ${dt} --replay-on-this-content)
endforeach()

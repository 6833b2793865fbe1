# The sound tool that makes assets/audio from its source, and the check that measures what
# ships (loudness, peak, anything near the top of hearing). Both need libvorbis.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)

add_library(sprintway_synth STATIC
    ${CMAKE_SOURCE_DIR}/tools/audio/Synth.cpp
    ${CMAKE_SOURCE_DIR}/tools/audio/Effects.cpp
    ${CMAKE_SOURCE_DIR}/tools/audio/Music.cpp
    ${CMAKE_SOURCE_DIR}/tools/audio/Loudness.cpp
    ${CMAKE_SOURCE_DIR}/tools/audio/LoopSeam.cpp
    ${CMAKE_SOURCE_DIR}/tools/audio/Resample.cpp
    ${CMAKE_SOURCE_DIR}/tools/audio/Vorbis.cpp)
target_include_directories(sprintway_synth PUBLIC ${CMAKE_SOURCE_DIR})
# Optimised and without the sanitizers in every build: the check decodes and measures some nine
# minutes of sound, which unoptimised and instrumented takes minutes instead of seconds. These
# are tools, not the game.
set(SPRINTWAY_TOOL_OPTIONS -O2 -fno-sanitize=all)
target_compile_options(sprintway_synth PRIVATE ${SPRINTWAY_TOOL_OPTIONS})
target_link_libraries(sprintway_synth PUBLIC PkgConfig::VORBIS)
# One file at a time: the sounds in assets/audio are checked against these very sources
# (made.sha256), and the tool is small.
set_target_properties(sprintway_synth PROPERTIES UNITY_BUILD OFF)

add_executable(synth_audio ${CMAKE_SOURCE_DIR}/tools/synth_audio.cpp)
target_link_libraries(synth_audio PRIVATE sprintway_synth)
add_executable(audio_levels ${CMAKE_SOURCE_DIR}/tools/audio_levels.cpp)
target_link_libraries(audio_levels PRIVATE sprintway_synth)
target_compile_options(audio_levels PRIVATE ${SPRINTWAY_TOOL_OPTIONS})
target_compile_options(synth_audio PRIVATE ${SPRINTWAY_TOOL_OPTIONS})

if(SPRINTWAY_TESTS)
    file(GLOB SPRINTWAY_AUDIO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/audio/*.ogg)
    add_test(NAME audio.levels COMMAND audio_levels ${SPRINTWAY_AUDIO_FILES})
    add_test(NAME audio.measuresSelfCheck COMMAND audio_levels --self-check)
    # The shipped clips are the ones the sound tool's source makes (tools/make_audio.sh).
    add_test(NAME audio.madeFromSource
             COMMAND sha256sum --check --quiet tools/audio/made.sha256
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endif()

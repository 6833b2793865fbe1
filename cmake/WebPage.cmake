# The browser page: the program compiled to WebAssembly, its assets packed beside it, and the
# page around it (web/shell.html). The store lives in the browser's IndexedDB (IDBFS).
set(web_dir ${CMAKE_SOURCE_DIR}/web)
set_target_properties(sprintway PROPERTIES SUFFIX ".html")
# SDL's emscripten backend needs two runtime helpers that CMake's command line would mangle
# (their names start with $), so they go through a response file.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/sdl-runtime.rsp
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
target_link_options(sprintway PRIVATE
    "@${CMAKE_CURRENT_BINARY_DIR}/sdl-runtime.rsp"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--shell-file ${web_dir}/shell.html"
    "SHELL:--pre-js ${web_dir}/store.js"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sMIN_WEBGL_VERSION=2
    -sMINIFY_HTML=0
    "-sEXPORTED_FUNCTIONS=['_main','_SprintwayPageHidden','_SprintwayGiveUpStore','_SprintwayGraphicsRestored','_SprintwayHoldFrames','_SprintwayOwnWord','_SprintwayLanguage','_SprintwaySceneName','_SprintwayFrameCount','_SprintwayTimeScale','_SprintwayRunning','_SprintwayPrefInt','_SprintwayButtonAt','_SprintwayRunner']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','cwrap','callMain']")
set_property(TARGET sprintway APPEND PROPERTY LINK_DEPENDS
    ${web_dir}/shell.html ${web_dir}/store.js)
# The browser's fonts: the same faces cut down by scripts/web.sh to the letters of the game's
# five languages (and their punctuation and symbols), in place of the whole ones: under half
# the download.
if(SPRINTWAY_WEB_FONTS)
    file(GLOB whole_fonts ${CMAKE_SOURCE_DIR}/assets/fonts/*.ttf)
    foreach(font ${whole_fonts})
        get_filename_component(font_name ${font} NAME)
        target_link_options(sprintway PRIVATE "SHELL:--exclude-file ${font}")
        set_property(TARGET sprintway APPEND PROPERTY LINK_DEPENDS ${SPRINTWAY_WEB_FONTS}/${font_name})
    endforeach()
    target_link_options(sprintway PRIVATE "SHELL:--preload-file ${SPRINTWAY_WEB_FONTS}@/assets/fonts")
endif()
# The browser's music: the same pieces in one channel at 22.05 kHz, made by scripts/web.sh, in
# place of the desktop's stereo copies.
if(SPRINTWAY_WEB_MUSIC)
    file(GLOB desktop_music ${CMAKE_SOURCE_DIR}/assets/audio/music_*.ogg)
    foreach(piece ${desktop_music})
        get_filename_component(piece_name ${piece} NAME)
        target_link_options(sprintway PRIVATE "SHELL:--exclude-file ${piece}")
        set_property(TARGET sprintway APPEND PROPERTY LINK_DEPENDS ${SPRINTWAY_WEB_MUSIC}/${piece_name})
        target_link_options(sprintway PRIVATE
            "SHELL:--preload-file ${SPRINTWAY_WEB_MUSIC}/${piece_name}@/assets/audio/${piece_name}")
    endforeach()
endif()

# The browser build's libraries: static archives that scripts/web-libs.sh built with emscripten
# from Debian's source packages, under SPRINTWAY_WEB_PREFIX. They are given the same target
# names as the desktop's packages, so the engine links them the same way.
if(NOT SPRINTWAY_WEB_PREFIX)
    message(FATAL_ERROR "the browser build needs -DSPRINTWAY_WEB_PREFIX (scripts/web.sh sets it)")
endif()

function(sprintway_web_library target file)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION "${SPRINTWAY_WEB_PREFIX}/lib/${file}"
        INTERFACE_INCLUDE_DIRECTORIES "${SPRINTWAY_WEB_PREFIX}/include;${SPRINTWAY_WEB_PREFIX}/include/SDL2")
endfunction()

sprintway_web_library(SDL2::SDL2 libSDL2.a)
sprintway_web_library(web_freetype libfreetype.a)
sprintway_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a)
set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES INTERFACE_LINK_LIBRARIES web_freetype)
sprintway_web_library(SDL2_image::SDL2_image libSDL2_image.a)
sprintway_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
sprintway_web_library(box2d::box2d libbox2d.a)
sprintway_web_library(SQLite::SQLite3 libsqlite3.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SPRINTWAY_WEB_PREFIX}/include")
# The page runs on the browser's one thread: the store writes on it (no worker).
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# Standard headers the browser's C++ library lacks, given by what it has under another name.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
# Coroutines work; the compiler only warns that their library names will move.
add_compile_options(-Wno-deprecated-experimental-coroutine)

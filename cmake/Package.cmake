# The desktop package: `cmake --build --preset release --target package` makes a Debian package
# that puts the program in /usr/games, its assets in /usr/share/games/sprintway, and the menu
# entry, icons, AppStream data and manual page where desktops and `man` look for them.
include(GNUInstallDirs)
set(desktop_dir ${CMAKE_SOURCE_DIR}/app/desktop)
set(package_out ${CMAKE_BINARY_DIR}/package)
set(SPRINTWAY_VERSION 1.0.0)

install(TARGETS sprintway RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/games/sprintway
    PATTERN README.md EXCLUDE)
install(FILES ${desktop_dir}/sprintway.desktop DESTINATION share/applications)
install(FILES ${desktop_dir}/sprintway.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/sprites/ui/logo.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME sprintway.svg)
install(FILES ${desktop_dir}/copyright DESTINATION share/doc/sprintway)

# PNG icons for desktops that take no SVG, drawn by SDL_image as the game draws its sprites.
add_executable(render_svg ${CMAKE_SOURCE_DIR}/tools/render_svg.cpp)
target_link_libraries(render_svg PRIVATE SDL2_image::SDL2_image SDL2::SDL2)
set(icon_files)
foreach(size 16 32 48 64 128 256)
    set(icon ${package_out}/icons/${size}/sprintway.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${package_out}/icons/${size}
        COMMAND render_svg ${CMAKE_SOURCE_DIR}/assets/sprites/ui/logo.svg ${icon} ${size} ${size}
                --bg none >/dev/null
        DEPENDS render_svg ${CMAKE_SOURCE_DIR}/assets/sprites/ui/logo.svg)
    list(APPEND icon_files ${icon})
    install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page from --help, and a changelog: both compressed as Debian keeps them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${package_out}/sprintway.6.gz
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/make_manpage.py
            $<TARGET_FILE:sprintway> ${SPRINTWAY_VERSION} ${package_out}/sprintway.6
    COMMAND gzip -9nf ${package_out}/sprintway.6
    DEPENDS sprintway ${CMAKE_SOURCE_DIR}/tools/make_manpage.py)
add_custom_command(OUTPUT ${package_out}/changelog.gz
    COMMAND gzip -9nc ${desktop_dir}/changelog > ${package_out}/changelog.gz
    DEPENDS ${desktop_dir}/changelog)
add_custom_target(package_files ALL
    DEPENDS ${icon_files} ${package_out}/sprintway.6.gz ${package_out}/changelog.gz)
install(FILES ${package_out}/sprintway.6.gz DESTINATION share/man/man6)
install(FILES ${package_out}/changelog.gz DESTINATION share/doc/sprintway)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sprintway)
set(CPACK_PACKAGE_VERSION ${SPRINTWAY_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Sprintway developers <developers@sprintway.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling runner with jump and turbo")
set(CPACK_PACKAGE_DESCRIPTION
    "The runner moves right by itself; a jump button (higher the longer it is\nheld) and a turbo button (while its gauge lasts) carry it past obstacles,\ntraps and ninjas on endless roads and numbered levels. Plays with the\nkeyboard, the mouse, a touch screen or a game controller.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages from what the program links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

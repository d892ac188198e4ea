# What `cmake --install` puts in place: the program, its desktop entry, icons, AppStream data and
# manual page. Nothing else installs anything: the libraries, tests and benchmarks stay in the
# build.
include(GNUInstallDirs)

set(ORVANE_APP_ID io.github.orvane.Orvane)
set(assets ${PROJECT_SOURCE_DIR}/assets)

# The icon's bitmaps are drawn from our SVG at build time by a helper of our own, so a build
# needs nothing beyond Qt.
add_executable(svg_to_png ${CMAKE_CURRENT_LIST_DIR}/svg_to_png.cpp)
target_link_libraries(svg_to_png PRIVATE Qt6::Gui Qt6::Svg)
set(icon_pngs)
foreach(size 48 256)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${ORVANE_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
        # Under the sanitizers Qt's own caches would read as leaks and fail the build.
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:svg_to_png> ${assets}/icon.svg ${size} ${png}
        DEPENDS svg_to_png ${assets}/icon.svg
        COMMENT "Drawing the ${size}x${size} icon"
        VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(orvane_icons ALL DEPENDS ${icon_pngs})
# Building the game is enough for an install to find everything.
add_dependencies(orvane orvane_icons)

install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${assets}/${ORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${assets}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ORVANE_APP_ID}.svg)
install(FILES ${assets}/${ORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${assets}/orvane.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# What a Debian package adds to a plain install: the manual page compressed, as man and the
# package tools expect, and the copyright file beside the package's documents. cpack sets
# ORVANE_DEBIAN_LAYOUT (cmake/package.cmake); `cmake --install` leaves the tree as above.
install(CODE "
    if(ORVANE_DEBIAN_LAYOUT)
        execute_process(COMMAND gzip -9nf \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man6/orvane.6\"
                        RESULT_VARIABLE zipped)
        if(NOT zipped EQUAL 0)
            message(FATAL_ERROR \"the manual page could not be compressed\")
        endif()
        file(INSTALL \"${assets}/copyright\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/orvane\")
    endif()
")

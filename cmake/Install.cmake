# What `cmake --install` puts where, and the Debian package CPack makes of it.
include(GNUInstallDirs)

set(PONDREL_SCREENSHOT_URL https://raw.githubusercontent.com/pondrel/pondrel/main/docs/screenshot.png)
set(PONDREL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pondrel)
# What the program does, in the package's summary and the manual page's name line.
set(PONDREL_SUMMARY "construct the centre of gravity of a quadrilateral plate")

install(TARGETS PondrelP RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(data/pondrel.desktop.in ${PONDREL_APP_ID}.desktop @ONLY)
configure_file(data/pondrel.metainfo.xml.in ${PONDREL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PONDREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PONDREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# The figure file's type; Debian's shared-mime-info and desktop-file-utils update their databases
# from these by their triggers.
install(FILES data/pondrel.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages RENAME ${PONDREL_APP_ID}.xml)

install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
install(FILES data/icons/pondrel.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

# The manual page is made from the program's --help by Debian's help2man, with what the help
# does not say (the description, the files, the copyright) from data/pondrel.h2m: the options,
# keys, exit codes and examples are written once, in the program, and the page cannot fall behind
# them. It carries the date of the release in the changelog, so the same sources make the same page.
find_program(HELP2MAN help2man REQUIRED)
file(STRINGS data/changelog release_line REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^.*>  " "" release_date "${release_line}")
execute_process(COMMAND date -d "${release_date}" +%s OUTPUT_VARIABLE release_epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS data/changelog)
add_custom_command(OUTPUT pondrel.1
                   COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${release_epoch}
                           ${HELP2MAN} --locale=C.UTF-8 --no-info --name=${PONDREL_SUMMARY}
                           --include=${CMAKE_CURRENT_SOURCE_DIR}/data/pondrel.h2m --output=pondrel.1
                           $<TARGET_FILE:PondrelP>
                   DEPENDS PondrelP data/pondrel.h2m VERBATIM)

# Debian wants manual pages and the changelog compressed, reproducibly (no name, no time).
find_program(GZIP gzip REQUIRED)
foreach(pair "${CMAKE_CURRENT_BINARY_DIR}/pondrel.1;pondrel.1.gz" "${CMAKE_CURRENT_SOURCE_DIR}/data/changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 packed)
  add_custom_command(OUTPUT ${packed}
                     COMMAND ${GZIP} -9nc ${source} > ${packed}
                     DEPENDS ${source} VERBATIM)
  list(APPEND PONDREL_PACKED ${CMAKE_CURRENT_BINARY_DIR}/${packed})
endforeach()
add_custom_target(packed_docs ALL DEPENDS ${PONDREL_PACKED})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pondrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${PONDREL_DOCDIR})
install(FILES data/copyright DESTINATION ${PONDREL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pondrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pondrel developers")
set(CPACK_PACKAGE_CONTACT "The Pondrel developers <pondrel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PONDREL_SUMMARY})
set(CPACK_PACKAGE_DESCRIPTION "\
Pondrel (ポンドレル) is a desktop teaching tool for plane geometry with a
Japanese interface. A pupil places the four vertices of a quadrilateral
plate, by typing coordinates or clicking on a coordinate plane, and the
program constructs the plate's centre of gravity the way a geometry lesson
does: triangle centroids from medians on both diagonals, the lines joining
them, and their intersection.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PONDREL_HOMEPAGE})
# The libraries come from dpkg-shlibdeps, and with Qt's GUI library the X11 plugin (xcb); Qt's
# Japanese texts and the faces the window is drawn in are needed as much. (qt6-qpa-plugins
# holds only the VNC and TUIO plugins: nothing this window uses.) On a Wayland desktop the
# window opens through Qt's Wayland plugin, which is a package of its own; an X11 desktop has
# no use for it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN PONDREL_FONT_PACKAGES ", " font_depends)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, ${font_depends}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${PONDREL_WAYLAND_PACKAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripNotes.cmake)
include(CPack)

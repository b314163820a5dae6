# SPDX-License-Identifier: GPL-3.0-or-later
# What a Linux desktop needs to list, start and describe the program: the menu entry, the
# icon (drawn once as SVG, rendered to PNGs at build time), the AppStream description, the
# manual page, the copyright and the changelog; and the Debian package built from that
# install.

set(KRO_DATA ${CMAKE_CURRENT_LIST_DIR})
set(KRO_DATA_BUILD ${CMAKE_BINARY_DIR}/data)

# The icon at the sizes the hicolor theme lists; the program's window carries the small ones.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(KRO_ICON_SIZES 16 32 48 64 128 256)
set(KRO_ICON_PNGS)
foreach(size IN LISTS KRO_ICON_SIZES)
    set(png ${KRO_DATA_BUILD}/icons/${size}/${KRO_APP_ID}.png)
    # Not every generator makes an output's folder (Ninja does, Make does not).
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KRO_DATA_BUILD}/icons/${size}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
                ${KRO_DATA}/${KRO_APP_ID}.svg
        DEPENDS ${KRO_DATA}/${KRO_APP_ID}.svg
        COMMENT "Rendering the ${size} pixel icon" VERBATIM)
    list(APPEND KRO_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
qt_add_resources(kro "program_icon" PREFIX "/icon" BASE ${KRO_DATA_BUILD}/icons
    FILES ${KRO_DATA_BUILD}/icons/16/${KRO_APP_ID}.png ${KRO_DATA_BUILD}/icons/32/${KRO_APP_ID}.png
          ${KRO_DATA_BUILD}/icons/48/${KRO_APP_ID}.png ${KRO_DATA_BUILD}/icons/64/${KRO_APP_ID}.png)
add_custom_target(kro_icons ALL DEPENDS ${KRO_ICON_PNGS})

configure_file(${KRO_DATA}/${KRO_APP_ID}.metainfo.xml.in ${KRO_DATA_BUILD}/${KRO_APP_ID}.metainfo.xml
               @ONLY)
# Debian installs manual pages and changelogs compressed; -n keeps the build reproducible.
set(KRO_GZIPPED)
foreach(name kro.1 changelog)
    add_custom_command(OUTPUT ${KRO_DATA_BUILD}/${name}.gz
        COMMAND gzip -9 -n -c ${KRO_DATA}/${name} > ${KRO_DATA_BUILD}/${name}.gz
        DEPENDS ${KRO_DATA}/${name} VERBATIM)
    list(APPEND KRO_GZIPPED ${KRO_DATA_BUILD}/${name}.gz)
endforeach()
add_custom_target(kro_gzipped ALL DEPENDS ${KRO_GZIPPED})
# Building the program alone builds what installing it takes.
add_dependencies(kro kro_icons kro_gzipped)

install(FILES ${KRO_DATA}/${KRO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KRO_DATA}/${KRO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${KRO_DATA_BUILD}/${KRO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KRO_DATA_BUILD}/kro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licences of the program and of the edit control linked into it, in Debian's
# machine-readable form, which names the GPL's text in /usr/share/common-licenses.
install(FILES ${KRO_DATA}/copyright ${KRO_DATA_BUILD}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB: a package installed under /usr whose library dependencies dpkg-shlibdeps
# reads from the binary. The xcb platform plugin is only recommended by Qt's GUI library,
# and the program cannot show a window without it.
set(CPACK_PACKAGE_NAME kro)
set(CPACK_PACKAGE_VENDOR "The Kromark developers")
set(CPACK_PACKAGE_CONTACT "The Kromark developers <developers@kromark.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for hand-written HTML source")
set(CPACK_PACKAGE_DESCRIPTION "Kromark edits the HTML source of web pages as plain text, several pages
side by side in one window. It never renders HTML: toolbar buttons, a
popup menu of recently used commands and small dialogs insert markup at
the caret or around the selection, and strip it out again.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The folders' modes are Debian's, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kromark.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# xdg-utils tells View in Browser which browser is the desktop's default; qt6-translations-l10n
# puts Qt's own dialogs and buttons in the user's language beside the program's texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils, qt6-translations-l10n")
include(CPack)

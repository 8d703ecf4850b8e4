# Installs Tarnovel as a desktop program (desktop entry, AppStream metainfo,
# hicolor icons) and describes the Debian package that CPack builds.
include(GNUInstallDirs)

set(tarnovel_packaging_dir ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${tarnovel_packaging_dir}/org.example.tarnovel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tarnovel_packaging_dir}/org.example.tarnovel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian's copyright file (machine-readable format). The icons under the MIT
# licence are read from the credits table in resources/ICONS.md, so the two
# cannot drift apart.
set(tarnovel_icons_md ${CMAKE_CURRENT_SOURCE_DIR}/resources/ICONS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tarnovel_icons_md})
file(STRINGS ${tarnovel_icons_md} tarnovel_mit_rows REGEX "^\\| `[^`]+` \\|.*\\| MIT \\|$")
set(TARNOVEL_MIT_FILES "")
foreach(row ${tarnovel_mit_rows})
    string(REGEX REPLACE "^\\| `([^`]+)`.*" "\\1" file "${row}")
    string(APPEND TARNOVEL_MIT_FILES "\n resources/${file}")
endforeach()
if(TARNOVEL_MIT_FILES STREQUAL "")
    message(FATAL_ERROR "no MIT-licensed icons found in ${tarnovel_icons_md}: has its table changed?")
endif()
configure_file(${tarnovel_packaging_dir}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A native Debian package carries its changelog, compressed as Debian wants
# it (gzip -9n). The date follows SOURCE_DATE_EPOCH when that is set.
string(TIMESTAMP TARNOVEL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${tarnovel_packaging_dir}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
find_program(TARNOVEL_GZIP gzip)
if(TARNOVEL_GZIP)
    execute_process(COMMAND ${TARNOVEL_GZIP} -9nc ${CMAKE_BINARY_DIR}/packaging/changelog
                    OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The application icon: the SVG as the scalable icon, and PNGs drawn from it at
# build time for desktops and panels that want fixed sizes.
set(tarnovel_window_icon ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/window.svg)
set(tarnovel_icon_sizes 16 24 32 48 64 128 256)
if(EXISTS ${tarnovel_window_icon})
    install(FILES ${tarnovel_window_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME tarnovel.svg)

    # tarnovel-iconrender (resources/CMakeLists.txt) draws them.
    set(icon_dir ${CMAKE_BINARY_DIR}/packaging/hicolor)
    set(icon_pngs)
    foreach(size ${tarnovel_icon_sizes})
        list(APPEND icon_pngs ${icon_dir}/${size}x${size}/apps/tarnovel.png)
        install(FILES ${icon_dir}/${size}x${size}/apps/tarnovel.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_command(
        OUTPUT ${icon_pngs}
        COMMAND tarnovel-iconrender ${tarnovel_window_icon} ${icon_dir} ${tarnovel_icon_sizes}
        DEPENDS tarnovel-iconrender ${tarnovel_window_icon}
        COMMENT "Rendering the application icon"
        VERBATIM)
    add_custom_target(tarnovel-icons ALL DEPENDS ${icon_pngs})
else()
    message(WARNING "resources/icons/window.svg is missing: the package will carry no application icon")
endif()

# The Debian package: `cpack -G DEB` in a Release build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnovel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarnovel developers")
set(CPACK_PACKAGE_CONTACT "The Tarnovel developers <tarnovel@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tarnovel.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "water volume and drug doses for ornamental fish")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnovel works out how much water an aquarium or a garden pond holds and,\n\
for a chosen fish disease and drug, how much of that drug to put into that\n\
water. It carries treatment advice for fifteen diseases and reading pages on\n\
water conditions, nutrition and husbandry. Its screens are in Thai.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program and its database module
# link to: Qt's, and libpng, which reads the style's group box picture. What is loaded at run time or
# only looked up by name is set here: libthai breaks Thai lines, libcups is
# opened at the first print, and the screens are designed for the fonts of
# fonts-thai-tlwg. Qt SQL finds its SQLite driver, which keeps the tanks and
# the treatment log, as a plugin at run time.
set(tarnovel_runtime_depends "fonts-thai-tlwg, libthai0, libcups2, libqt6sql6-sqlite")
find_program(TARNOVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TARNOVEL_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${tarnovel_runtime_depends}")
else()
    # Qt's printing module is linked only where CUPS's headers were not found.
    find_package(Cups QUIET)
    if(NOT CUPS_FOUND)
        set(tarnovel_runtime_depends "libqt6printsupport6 (>= 6.4), ${tarnovel_runtime_depends}")
    endif()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), \
libqt6sql6 (>= 6.4), libpng16-16, ${tarnovel_runtime_depends}")
endif()
include(CPack)

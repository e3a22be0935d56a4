# The Debian package, built by CPack from the install rules (`make package`). Its version is
# the project's, so the package, `larkwell --version` and the program's own version agree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME larkwell)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Larkwell developers")
set(CPACK_PACKAGE_CONTACT "Larkwell developers <larkwell@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LARKWELL_HOME_PAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "live figures of the time, cigarettes and money saved since quitting smoking")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries are found by dpkg-shlibdeps; these are what it cannot see: the X11
# platform plugin, the SVG icon engine that draws the theme icon, and the fonts the windows
# name (Arial and Times New Roman resolve to Liberation).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation2")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libarchive13 (>= 3.6)") # backups: tar with zstd
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# CPack puts the summary first and indents the extended description as debian/control wants
# it, an empty line making a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Larkwell is for people who have quit smoking, or are about to. It keeps up
to ten people and shows, live, how long each has not smoked, the cigarettes
not smoked and the money saved, with totals for the whole group. A quit date
ahead is allowed: the figures then count down to it.

Around these figures it has milestones, calculators for the date of a target
of one's own, reports that can be printed or copied, a clipboard text filled
in with the live figures, an estimate of the time and lifetime regained, a
dated journal per person and information texts about smoking.

All data stay in small text files in the user's data directory. The package
also holds larkwell, a command-line companion that prints the same figures
for scripts and status bars.")

include(CPack)

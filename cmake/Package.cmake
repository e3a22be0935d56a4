# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages, built by CPack from the install rules (`make package`): larkwell, the
# desktop program, and larkwell-cli, the command-line tool, which needs no toolkit, so that a
# script user does not pull one in. Every install rule names one of the two components; their
# version is the project's, so the packages and both programs' --version agree.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL desktop cli)
set(CPACK_PACKAGE_NAME larkwell)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Larkwell developers")
set(CPACK_PACKAGE_CONTACT "${LARKWELL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LARKWELL_HOME_PAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The debug symbols go to a package of their own per package (larkwell-dbgsym, larkwell-cli-dbgsym,
# as .ddeb files), each under /usr/lib/debug/.build-id/ by the build id of its program, where
# debuggers and crash reporters look them up. CPack splits them off and strips the programs
# itself; stripping them earlier would leave it nothing to split.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# Directories as Debian has them whatever the umask of the build (files get theirs from the
# install rules).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries of both programs and of the charts plugin are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME larkwell)
# What dpkg-shlibdeps cannot see: the fonts the windows name (Arial and Times New Roman resolve
# to Liberation). Nothing that it finds is named here as well, or Depends would list it twice:
# libqt6svg6 (the SVG icon engine that draws the theme icon) comes from the charts plugin,
# which links it for the SVG export, and libarchive13 from the backup plugin and writer
# (scripts/check-package fails should either go). The X11 platform plugin is part of
# libqt6gui6, which the libraries bring in.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "fonts-liberation2")
# xdg-open opens the journal in the user's editor; the Wayland plugin lets the windows run on a
# Wayland desktop without X; Qt's own translations give its dialogs' buttons the windows'
# language.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SUGGESTS "larkwell-cli")
# Each package's summary is the first line of its description. CPack would put a summary of the
# whole project before it, unless that is left at CPack's own default, which it recognises.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
# CPack puts the first line as the summary and indents the rest as debian/control wants it, an
# empty line making a paragraph break.
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION
    "live figures of the time, cigarettes and money saved since quitting smoking
Larkwell is for people who have quit smoking, or are about to. It keeps up
to ten people and shows, live, how long each has not smoked, the cigarettes
not smoked and the money saved, with totals for the whole group. A quit date
ahead is allowed: the figures then count down to it.

Around these figures it has milestones, calculators for the date of a target
of one's own, reports that can be printed or copied, a clipboard text filled
in with the live figures, an estimate of the time and lifetime regained, a
dated journal per person and information texts about smoking.

It draws charts of each person's progress and of the group's, with the
health timeline, and tells of milestones reached in desktop notifications,
with an icon in the tray. It keeps a record of cravings, what set them off
and the quit attempts that a slip ended. It backs the data up every day,
restores any backup and exports everything as JSON, CSV or text. Screen
readers can read every window, figure and chart.

All data stay in small text files in the user's data folder. The companion
command-line tool is in the package larkwell-cli.")

set(CPACK_DEBIAN_CLI_PACKAGE_NAME larkwell-cli)
# larkwell came in the desktop package before the two were split.
set(CPACK_DEBIAN_CLI_PACKAGE_BREAKS "larkwell (<< 0.2.0)")
set(CPACK_DEBIAN_CLI_PACKAGE_REPLACES "larkwell (<< 0.2.0)")
set(CPACK_DEBIAN_CLI_DESCRIPTION
    "command-line companion of the Larkwell quit-smoking tracker
larkwell reads the data folder of the Larkwell desktop program and prints
what its windows show: the live figures of each person and of the group,
milestones, reports, target dates, clipboard texts, information texts and
the journal, the cravings and quit attempts. It also makes and restores
backups and exports the data as JSON, CSV or text. It runs the same code as
the windows, for scripts, status bars and cron jobs, and needs no graphical
toolkit.")

include(CPack)

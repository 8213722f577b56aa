# The Debian package of a release build: `cpack -G DEB` in build/release makes
# quelt_<version>_<arch>.deb. The libraries the programs link are found by dpkg-shlibdeps; the
# font the game draws its texts with is named here, as nothing links it. Its programs go to
# /usr/games, where Debian keeps games (src/programs), and its licence and changelog to
# /usr/share/doc/quelt (packaging).

set(CPACK_PACKAGE_NAME quelt)
set(CPACK_PACKAGE_VENDOR Glimmerfen)
set(CPACK_PACKAGE_CONTACT "${QUELT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game about bugs")
# Debian's lines are at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "A gun travels around a board of bugs and shoots new bugs into its rows and\n"
    "columns: three or more alike in a line are cleared. An adventure of 64 levels,\n"
    "an endless game, a logic game of nine push puzzles, lessons, player profiles\n"
    "and high scores. The game speaks Russian and English.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

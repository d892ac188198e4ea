# `cpack -G DEB` in the build folder: a Debian package of what cmake/desktop.cmake installs.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvane developers")
set(CPACK_PACKAGE_CONTACT "Orvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trick-taking card game for two, with bidding and trumps")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Orvane is a card game for two players with a 46-card pack: bid 6 to 10\n"
    "of the ten tricks in a trump suit or in no trumps, take the kitty, and\n"
    "play against the computer or against a friend over the network. Bowers\n"
    "and jokers are the top trumps; three scoring tables and a match target\n"
    "to choose.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvane developers")
# The libraries come from what the program links (dpkg-shlibdeps); the card faces are data.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS kdegames-card-data-kf5)
# The package's own layout on top of the install: see the end of cmake/desktop.cmake.
set(CPACK_CUSTOM_INSTALL_VARIABLES "ORVANE_DEBIAN_LAYOUT=ON")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build-[^/]*/" "/e2e-shots/")
include(CPack)

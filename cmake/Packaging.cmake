# The Debian package: cpack -G DEB in the build folder. Dependencies come from the binaries
# (dpkg-shlibdeps); the X11 platform plugin is loaded at run time, so it is named here.
set(CPACK_PACKAGE_NAME tintwise)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tintwise project")
set(CPACK_PACKAGE_CONTACT "The Tintwise project <tintwise@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour contrast checker and colour-vision simulator")
set(CPACK_PACKAGE_DESCRIPTION
"Tintwise is a desktop tool for accessibility work. Pick a text colour and a
background colour, and Tintwise reports the WCAG 2.0 contrast ratio with pass
or fail at levels AA and AAA for normal and large text, the same ratio as
people with protanopia, deuteranopia and tritanopia see it, and a report to
copy. It also shows how a screen area, any window or an image file looks with
those colour-vision deficiencies. Every control is built for screen readers.

The package also holds tintwise-cli, the contrast checks and simulations from
a terminal, for scripts and continuous integration.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://tintwise.example.org/)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_GENERATOR DEB)
include(CPack)

# "make package": a Debian package of what "cmake --install" puts in place. dpkg-shlibdeps works
# out the libraries the program links, Qt's included. Qt's SVG icon plug-in draws the pictures
# but is loaded at run time, so its package is named here, beside the stand-in for designed
# faces the machine lacks.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Solvane developers <solvane@solvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sun sign readings you can print and save")
set(CPACK_PACKAGE_DESCRIPTION "\
Type a name, pick Male or Female and a date of birth, and Solvane shows the\n\
sun sign with its picture and profile. The reading can be printed as a report\n\
and saved as a reading file to be opened again later.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPackage.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SOLVANE_VENDOR_SITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, so that its boxes and file dialogs speak the program's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libqt6svg6, qt6-translations-l10n")
include(CPack)

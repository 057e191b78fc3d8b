# The Debian package (scripts/package.sh): cpack -G DEB installs this build under /usr and
# packs it, with the libraries it needs worked out from the program itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME daubrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DAUBRIX_MAINTAINER})
set(CPACK_PACKAGE_VENDOR Zentrik)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "paint pictures from strokes of small coloured shapes")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Pictures of every kind Qt's plugins read come in through the image-formats plugins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, qt6-wayland")
# The summary above is the first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Daubrix is a painting program in which every stroke lays down globs: small\n\
coloured stamps of a shape. Colours can drift while you draw, mirrors repeat\n\
each glob about a centre, and a drawing keeps its whole history, so it can be\n\
stepped through, replayed as a movie, printed or saved as a picture.\n\
Photographs in every common format can be turned into globs or laid behind a\n\
drawing.")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

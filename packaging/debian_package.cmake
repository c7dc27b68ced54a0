# The Debian package, built by CPack from the same install as `cmake --install` (scripts/package-deb.sh
# runs it): kovi_VERSION_ARCH.deb with its dependencies found by dpkg-shlibdeps from the libraries the
# program links, and the Debian files beside the guide (copyright here, the changelog made by
# debian_changelog.cmake while the package is staged).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kovi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Kovi developers <kovi@kovi.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "n-body gravity simulation shown as a stereo pair")
# The extended description; CPack puts the summary before it as its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kovi simulates up to 9999 bodies moving under their mutual Newtonian gravity
in three dimensions and shows them as a stereo pair, for parallel or cross
viewing or red-cyan glasses. Bodies are set up by hand or at random; runs can
be paused, reset and saved as documents, and a batch mode writes pictures,
frames and reports without a window. Example documents and the user's guide
come with it. The interface is Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The interface is Japanese, and the dialogs are laid out in IPAPGothic (ui/dialogs/dialog_layout.h):
# without it a bare system shows the menus as empty boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
# Its trigger builds the desktop database that opens the file types in Kovi; desktops bring it anyway.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS desktop-file-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# The changelog's one entry is the release of this version in the AppStream description, dated as there.
file(READ ${CMAKE_CURRENT_LIST_DIR}/${KOVI_APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${PROJECT_VERSION}\" date=\"([0-9-]+)\"")
    message(FATAL_ERROR "${KOVI_APP_ID}.metainfo.xml has no dated release ${PROJECT_VERSION}")
endif()
execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_1}" OUTPUT_VARIABLE CPACK_KOVI_RELEASE_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_KOVI_DOC_DIR ${KOVI_GUIDE_INSTALL_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake)
include(CPack)

# Run by CPack once the package's files are staged: writes the Debian changelog of this version,
# compressed as Debian wants it (gzip -9n, no name or time stamp), beside the guide.
set(doc "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_KOVI_DOC_DIR}")
if(NOT IS_DIRECTORY "${doc}")
    message(FATAL_ERROR "the staged package has no ${doc}")
endif()
file(WRITE "${doc}/changelog"
     "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
     "  * Kovi ${CPACK_PACKAGE_VERSION}.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${CPACK_KOVI_RELEASE_DATE}\n")
execute_process(COMMAND gzip -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)

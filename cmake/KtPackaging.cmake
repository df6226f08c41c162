# Installation with the GNU directories, and the Debian package of both programs and both tools:
#
#     cmake --install BUILD --prefix /usr        a normal tree under /usr
#     cpack -G DEB --config BUILD/CPackConfig.cmake
#
# The package's run-time dependencies are computed by dpkg-shlibdeps from the installed programs.
include(GNUInstallDirs)

set(KT_PACKAGE_NAME kalvor-tavlo)
# The one home of the maintainer, whom the package's control file and its changelog name. The
# project has no address of its own, so the address is a placeholder that reaches nobody.
set(KT_MAINTAINER_NAME "Kalvor and TAVLO developers")
set(KT_MAINTAINER_ADDRESS "maintainers@kalvor-tavlo.invalid")
set(KT_PACKAGE_MAINTAINER "${KT_MAINTAINER_NAME} <${KT_MAINTAINER_ADDRESS}>")
# The Debian revision: the first packaging of each upstream version.
set(KT_DEBIAN_REVISION 1)

# The window programs, and what a desktop needs of them, where the build has them.
set(KT_PROGRAMS kalvor-cli tavlo-cli)
if(TARGET kalvor AND TARGET tavlo)
  list(APPEND KT_PROGRAMS kalvor tavlo)
endif()
install(TARGETS ${KT_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND TARGET kalvor AND TARGET tavlo)
  add_subdirectory(packaging/linux)
endif()

set(CPACK_PACKAGE_NAME ${KT_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR ${KT_MAINTAINER_NAME})
set(CPACK_PACKAGE_CONTACT ${KT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KT_DEBIAN_REVISION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "file encryptor and RSA signature tool for learning cryptography")
set(CPACK_PACKAGE_DESCRIPTION [=[Two small desktop programs for people who learn and teach cryptography,
each with a command-line tool.

Kalvor (kalvor, kalvor-cli) encrypts files with a block cipher as long as
its key, in code-book or chaining mode, and shows files in hex views.

TAVLO (tavlo, tavlo-cli) generates RSA keys from decimal primes, signs
documents with an MD5 digest and RSA, and verifies signed documents. Its
windows speak Indonesian.

Both are for learning: neither protects a secret against a determined
attacker.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

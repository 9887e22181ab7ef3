# The Debian package: `cpack -G DEB` in the build folder makes diskotar_1.10-1_amd64.deb
# with the programs, their data, the desktop files, the manual pages and the service unit,
# installed under /usr; the dependencies are computed by dpkg-shlibdeps. The unit is not
# enabled by the package: the server is for those who want one (systemctl enable).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME diskotar)
set(CPACK_PACKAGE_VENDOR Pelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pelmora <diskotar@pelmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue of films, music and books with loans")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Staged with DESTDIR, so that what is written at install time sees the final prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pelmora <diskotar@pelmora.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://diskotar.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: Qt's platform plugins (no window without them), and what the
# window looks right with: Qt's own dialogs in Czech and the font that stands for Arial.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Diskotar keeps the catalogue of a household's films, music and books:
records with covers, categories and keywords, a wish list and a bin, and
loans to people from its own address book, with local user accounts,
password-protected database files, automatic backups and a portable mode.
.
The package holds the window (diskotar), the command-line tool over its
database files (diskotar-cli) and its own service server
(diskotar-server), with a systemd unit for it.")

# What the Debian policy asks of every package beside its files: the copyright and the
# Debian changelog, compressed without a time stamp.
set(doc share/doc/${CPACK_PACKAGE_NAME})
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/debian/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
  COMMENT "Compressing the Debian changelog")
add_custom_target(diskotar_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${doc})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${doc})

include(CPack)

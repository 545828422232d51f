# What an installation holds, and the Debian package made of it (cpack, or the "package" target).
# The program goes under /usr, read-only; what it writes (settings, courses, results) goes to the
# shared data folder that the package's scripts make and that the program finds by itself.
include(GNUInstallDirs)

set(QUILLANE_VERSION_PAQUET "${PROJECT_VERSION}.0" CACHE STRING "Version du paquet Debian")

install(TARGETS quillane4 quillane4-admin quillane4-fiche RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The model of the shared data folder: settings, cue sounds, help texts and the demonstration course.
install(DIRECTORY ${QUILLANE_PROGRAMME_DIR}/Ressources ${QUILLANE_PROGRAMME_DIR}/Bases
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quillane4)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icones/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES paquet/org.quillane.Quillane4.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(QUILLANE_PAQUET_DIR ${CMAKE_BINARY_DIR}/paquet)
# Where the package puts them (its scripts name them), whatever the prefix of a plain installation.
set(QUILLANE_PROGRAMME_INSTALLE /usr/${CMAKE_INSTALL_BINDIR}/quillane4)
set(QUILLANE_MODELE_INSTALLE /usr/${CMAKE_INSTALL_DATADIR}/quillane4)
set(CPACK_PACKAGE_VERSION ${QUILLANE_VERSION_PAQUET})
configure_file(paquet/org.quillane.Quillane4.metainfo.xml ${QUILLANE_PAQUET_DIR}/org.quillane.Quillane4.metainfo.xml
               @ONLY)
install(FILES ${QUILLANE_PAQUET_DIR}/org.quillane.Quillane4.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(script postinst postrm)
  configure_file(paquet/${script} ${QUILLANE_PAQUET_DIR}/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                  WORLD_EXECUTE)
endforeach()

# The manual page and the changelog, compressed as Debian wants them (no name, no time stamp).
configure_file(paquet/quillane4.1 ${QUILLANE_PAQUET_DIR}/quillane4.1 @ONLY)
configure_file(paquet/changelog ${QUILLANE_PAQUET_DIR}/changelog @ONLY)
add_custom_command(
  OUTPUT ${QUILLANE_PAQUET_DIR}/quillane4.1.gz ${QUILLANE_PAQUET_DIR}/changelog.gz
  COMMAND gzip -9nkf ${QUILLANE_PAQUET_DIR}/quillane4.1 ${QUILLANE_PAQUET_DIR}/changelog
  DEPENDS ${QUILLANE_PAQUET_DIR}/quillane4.1 ${QUILLANE_PAQUET_DIR}/changelog
  VERBATIM)
add_custom_target(documents_paquet ALL DEPENDS ${QUILLANE_PAQUET_DIR}/quillane4.1.gz ${QUILLANE_PAQUET_DIR}/changelog.gz)
install(FILES ${QUILLANE_PAQUET_DIR}/quillane4.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
install(FILES ${QUILLANE_PAQUET_DIR}/changelog.gz paquet/copyright README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillane4)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillane4)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive language exercises for pupils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pupils sign in, choose a course and a lesson, and work through short interactive screens (cloze, multiple choice, dictation, words in order and more); each lesson ends with a results record. Teachers write the exercises, build the lessons and export the results. Everything is in French.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillane4 developers <equipe@quillane.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillane.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at their first use rather than linked, so the libraries' own computation cannot see them;
# the group of the shared folder is made with addgroup.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libzip4, libsdl2-2.0-0, libsdl2-mixer-2.0-0, qt6-qpa-plugins, adduser")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${QUILLANE_PAQUET_DIR}/postinst ${QUILLANE_PAQUET_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
include(CPack)

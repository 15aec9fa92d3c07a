# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB: a Debian package of what `cmake --install` puts in place, under /usr.
include(GNUInstallDirs)

# What Debian asks of every package besides the program: the copyright, the changelog
# and the manual pages (compressed as dpkg would), and lintian overrides for the word
# lists, which are Shift-JIS on purpose.
set(package_dir ${PROJECT_SOURCE_DIR}/resources/package)
set(compressed_docs)
foreach(doc changelog vroomtap.1 vroomtap-play.1 vroomtap-words.1 vroomtap-class.1)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/package/${doc}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/package
    COMMAND gzip -9nc ${package_dir}/${doc} > ${out}
    DEPENDS ${package_dir}/${doc} VERBATIM)
  list(APPEND compressed_docs ${out})
endforeach()
add_custom_target(vroomtap_package_docs ALL DEPENDS ${compressed_docs})
install(FILES ${package_dir}/copyright ${CMAKE_CURRENT_BINARY_DIR}/package/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vroomtap)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/vroomtap.1.gz ${CMAKE_CURRENT_BINARY_DIR}/package/vroomtap-play.1.gz
  ${CMAKE_CURRENT_BINARY_DIR}/package/vroomtap-words.1.gz ${CMAKE_CURRENT_BINARY_DIR}/package/vroomtap-class.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${package_dir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME vroomtap)

set(CPACK_PACKAGE_NAME vroomtap)
set(CPACK_PACKAGE_VENDOR "Vroomtap developers")
set(CPACK_PACKAGE_CONTACT "Vroomtap developers <developers@vroomtap.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese romaji touch-typing practice: chase a car by typing")
# The body of Debian's description (cpack puts the summary above it): lines of at most
# 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vroomtap shows a Japanese word or sentence with the romaji keys that spell it;
you type the keys and a patrol car chases a fleeing car, faster the better you
type. Finger-group lessons, comprehensive practice, a driving game, records
and a history of every run. Your own texts become practice items, their
readings found by MeCab.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The fonts the windows are drawn in, the dictionary MeCab reads the user's own texts
# with, and Qt Multimedia for the sounds (named, as its audio backend is part of the
# library); the other shared libraries (libmecab2 among them) are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, mecab-ipadic-utf8, libqt6multimedia6")
# Qt's own dialogs in Japanese, the windows in a Wayland session without XWayland, and
# libpq for a class (the program and vroomtap-class load it only when a class needs it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, libpq5")
set(CPACK_STRIP_FILES ON)
include(CPack)

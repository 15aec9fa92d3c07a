# cpack -G DEB: a Debian package of what `cmake --install` puts in place, under /usr.
set(CPACK_PACKAGE_NAME vroomtap)
set(CPACK_PACKAGE_VENDOR "Vroomtap developers")
set(CPACK_PACKAGE_CONTACT "Vroomtap developers <developers@vroomtap.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese romaji touch-typing practice: chase a car by typing")
set(CPACK_PACKAGE_DESCRIPTION
  "Vroomtap shows a Japanese word or sentence with the romaji keys that spell it; you type the keys and a patrol car chases a fleeing car, faster the better you type. Finger-group lessons, comprehensive practice, a driving game, records and a history of every run.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows are drawn in, the dictionary MeCab reads the user's own texts
# with, and Qt Multimedia for the sounds (named, as its audio backend is part of the
# library); the other shared libraries (libmecab2 among them) are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, mecab-ipadic-utf8, libqt6multimedia6")
set(CPACK_STRIP_FILES ON)
include(CPack)

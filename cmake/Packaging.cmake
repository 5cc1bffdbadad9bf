# SPDX-License-Identifier: GPL-3.0-or-later
# Where an install puts the game, and the .deb that cpack makes of it. The version is the
# project's and the releases are those of NEWS; the maintainer and the home page are set here
# once and reach the metainfo, the manual pages and the package.
set(TABRILL_MAINTAINER "The Tabrill developers <tabrill@users.noreply.github.com>")
set(TABRILL_HOMEPAGE https://github.com/tabrill/tabrill)
# Screenshots by the release's tag, so a software centre shows the pictures of this version.
set(TABRILL_SCREENSHOTS
    https://raw.githubusercontent.com/tabrill/tabrill/v${PROJECT_VERSION}/docs)

# The documents go to share/doc/tabrill, the package's name, not the project's "Tabrill".
if(NOT CMAKE_INSTALL_DOCDIR)
  set(CMAKE_INSTALL_DOCDIR share/doc/tabrill)
endif()
include(GNUInstallDirs)

if(NOT TARGET tabrill)
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/NewsReleases.cmake)
tabrill_read_news(${CMAKE_CURRENT_SOURCE_DIR}/NEWS)

set(data_in ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(data_out ${CMAKE_CURRENT_BINARY_DIR}/data)
configure_file(${data_in}/tabrill.desktop.in ${data_out}/${TABRILL_APP_ID}.desktop @ONLY)
configure_file(${data_in}/tabrill.metainfo.xml.in ${data_out}/${TABRILL_APP_ID}.metainfo.xml
               @ONLY)
configure_file(${data_in}/tabrill.6.in ${data_out}/tabrill.6 @ONLY)
configure_file(${data_in}/tabrill-analyze.6.in ${data_out}/tabrill-analyze.6 @ONLY)
configure_file(${data_in}/copyright.in ${data_out}/copyright @ONLY)
file(CONFIGURE OUTPUT ${data_out}/changelog CONTENT "${TABRILL_DEBIAN_CHANGELOG}")
# The documents of the .deb, which Debian's policy asks to be compressed above 4 kB.
set(deb_docs "")
foreach(file README.md NEWS)
  file(SIZE ${CMAKE_CURRENT_SOURCE_DIR}/${file} size)
  if(size GREATER 4096)
    configure_file(${file} ${data_out}/${file} COPYONLY)
    list(APPEND compressed ${file})
    list(APPEND deb_docs ${data_out}/${file}.gz)
  else()
    list(APPEND deb_docs ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endif()
endforeach()

# Manual pages, the Debian changelog and the larger documents are installed compressed; -n
# keeps the archives the same from build to build.
set(compressed_files "")
foreach(file tabrill.6 tabrill-analyze.6 changelog ${compressed})
  add_custom_command(
    OUTPUT ${data_out}/${file}.gz
    COMMAND gzip -9 -n -k -f ${file}
    DEPENDS ${data_out}/${file}
    WORKING_DIRECTORY ${data_out}
    VERBATIM
  )
  list(APPEND compressed_files ${data_out}/${file}.gz)
endforeach()
add_custom_target(tabrill_compressed_docs ALL DEPENDS ${compressed_files})

# Everything an install copies: `cmake --install` needs these built, and the game alone is not
# enough (scripts/run builds this).
add_custom_target(tabrill_install_files)
add_dependencies(tabrill_install_files tabrill tabrill-analyze tabrill_theme_icons
                 tabrill_compressed_docs)

# The game and its analyzer: what every install puts in place.
install(TARGETS tabrill tabrill-analyze RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(FILES ${data_out}/${TABRILL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${data_out}/${TABRILL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
foreach(size ${TABRILL_THEME_ICON_SIZES})
  install(FILES ${TABRILL_THEME_ICON_DIR}/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TABRILL_APP_ID}.png COMPONENT game)
endforeach()
install(FILES ${data_out}/tabrill.6.gz ${data_out}/tabrill-analyze.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
# A plain install has the documents as they are and the license text beside them; a Debian
# system has the license in common-licenses instead, which the package's copyright file points
# to, and the package compresses the larger documents.
install(FILES README.md NEWS LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT documents)
install(FILES ${deb_docs} ${data_out}/copyright ${data_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
# lintian's notes on the package that are the game's own choices, each with its reason.
install(FILES data/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tabrill COMPONENT debian EXCLUDE_FROM_ALL)

# cpack -G DEB: one package of the game and its Debian documents.
set(CPACK_PACKAGE_NAME tabrill)
set(CPACK_PACKAGE_VENDOR "The Tabrill developers")
set(CPACK_PACKAGE_CONTACT "${TABRILL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TABRILL_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video poker with a bonus card, paid peeks and a chosen cut")
set(CPACK_PACKAGE_DESCRIPTION
    "Tabrill is a single-player video poker game. You start with $5000 of play
money and a $100 bet, are dealt five cards, hold the ones you like and draw;
the final hand is paid by a fixed pay table.

When the next card of the deck lies at position 1, 26 or 52 after the draw,
it is offered as a bonus card. Between the deal and the draw you may pay one
bet per card to see the cards the draw would deal, and the deck is cut at
random or at a card number of your choice.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The design's faces are Times New Roman and MS Sans Serif; the Liberation fonts have their
# metrics, so the table's texts fit their boxes as drawn (cpack adds the libraries' packages).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

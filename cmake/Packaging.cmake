# SPDX-License-Identifier: GPL-3.0-or-later
# Where an install puts the game, and the .deb that cpack makes of it.
include(GNUInstallDirs)

if(TARGET tabrill)
  install(TARGETS tabrill RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

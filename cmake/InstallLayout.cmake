# Where an install puts the program and the game's data (the GNU layout under the prefix: bin/sixages and
# share/sixages/), and the data's place as seen from the program's folder. The game follows that relative
# path at run time, so a prefix that is moved elsewhere keeps working.
include(GNUInstallDirs)
set(SIXAGES_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/sixages")
file(RELATIVE_PATH SIXAGES_DATA_FROM_PROGRAM
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/sixages")

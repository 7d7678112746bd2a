# Read by cpack for each generator (CPACK_PROJECT_CONFIG_FILE).

# The files are installed under their real prefix, with DESTDIR pointing at
# the staging directory, so that the manual page and symdiff.pc, written at
# install time, name the paths where the files end up. The DEB generator
# works this way by itself, with the prefix /usr. The archive holds the
# files with their paths from /, usr/local/... for the default prefix.
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()

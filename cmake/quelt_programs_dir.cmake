# Run when installing: the folder under the install prefix that the programs go to. Under /usr (a
# distribution's package, the one cpack makes among them) it is "games", where Debian keeps
# games; under any other prefix "bin".
string(REGEX REPLACE "/+$" "" quelt_prefix "${CMAKE_INSTALL_PREFIX}")
if(quelt_prefix STREQUAL "/usr")
  set(QUELT_PROGRAMS_DIR games)
else()
  set(QUELT_PROGRAMS_DIR bin)
endif()

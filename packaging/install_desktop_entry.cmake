# Run by `cmake --install`: writes the desktop entry with the installed game's own path, so the
# menu starts it from whatever prefix it went to. QUELT_DESKTOP_TEMPLATE, QUELT_APP_ID and
# QUELT_DATADIR come from the install script.

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/quelt_programs_dir.cmake)
set(quelt "${CMAKE_INSTALL_PREFIX}/${QUELT_PROGRAMS_DIR}/quelt")
set(QUELT_TRY_EXEC "${quelt}")
# Exec quotes the path, whose \ " ` $ are escaped inside the quotes, and the entry's own string
# escaping doubles every backslash again.
string(REPLACE "\\" "\\\\\\\\" exec "${quelt}")
foreach(c "\"" "`" "$")
  string(REPLACE "${c}" "\\\\${c}" exec "${exec}")
endforeach()
set(QUELT_EXEC "\"${exec}\"")
string(REPLACE "\\" "\\\\" QUELT_TRY_EXEC "${QUELT_TRY_EXEC}")

set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUELT_DATADIR}/applications/${QUELT_APP_ID}.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${QUELT_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

# Run by `cmake --install`: writes the desktop entry with the installed game's own path, so the
# menu starts it from whatever prefix it went to. QUELT_DESKTOP_TEMPLATE, QUELT_APP_ID and
# QUELT_BINDIR come from the install script.

set(quelt "${CMAKE_INSTALL_PREFIX}/${QUELT_BINDIR}/quelt")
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

# Run by `cmake --install`: writes the desktop entry "gridvane.desktop" from its template
# (GRIDVANE_DESKTOP_TEMPLATE) into share/applications of the prefix being installed into. The
# entry starts the program by its whole path, so the desktop's menu finds it whether or not the
# prefix's bin/ is on the user's PATH.
set(program "${CMAKE_INSTALL_PREFIX}/bin/gridvane")
# Exec is one quoted argument: inside the quotes ", `, $ and \ are escaped with a backslash, and
# a % (a field code otherwise) is doubled.
set(argument "${program}")
string(REPLACE "\\" "\\\\" argument "${argument}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" argument "${argument}")
endforeach()
string(REPLACE "%" "%%" argument "${argument}")
set(GRIDVANE_DESKTOP_EXEC "\"${argument}\"")
set(GRIDVANE_DESKTOP_TRYEXEC "${program}")
# Then every value is a string of the format, whose own escape is the backslash.
string(REPLACE "\\" "\\\\" GRIDVANE_DESKTOP_EXEC "${GRIDVANE_DESKTOP_EXEC}")
string(REPLACE "\\" "\\\\" GRIDVANE_DESKTOP_TRYEXEC "${GRIDVANE_DESKTOP_TRYEXEC}")
set(entry "${CMAKE_INSTALL_PREFIX}/share/applications/gridvane.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
configure_file("${GRIDVANE_DESKTOP_TEMPLATE}" "$ENV{DESTDIR}${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

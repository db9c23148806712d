# Run by CPack on the staged package before it is packed.
set(_usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)

# Debian keeps the programs of games in /usr/games. The program finds its sounds from its own
# folder (../share/kvartulin), which reads the same from /usr/games as from /usr/bin.
file(MAKE_DIRECTORY ${_usr}/games)
file(RENAME ${_usr}/bin/kvartulin ${_usr}/games/kvartulin)
file(REMOVE_RECURSE ${_usr}/bin)

# /usr/games is on the PATH of login shells only: the menu starts the program by its path.
file(GLOB _entries ${_usr}/share/applications/*.desktop)
foreach(_entry ${_entries})
  file(READ ${_entry} _text)
  string(REGEX REPLACE "\n(Exec=[^\n]*)kvartulin\n" "\n\\1/usr/games/kvartulin\n" _text "${_text}")
  file(WRITE ${_entry} "${_text}")
endforeach()

# Stripped as Debian strips: the compiler's notes and comments go with the symbols.
file(GLOB _modules ${_usr}/lib/*/kvartulin/*.so ${_usr}/lib/kvartulin/*.so)
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded
                        ${_usr}/games/kvartulin ${_modules}
                COMMAND_ERROR_IS_FATAL ANY)

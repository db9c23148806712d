# Run by CPack on the staged package before it is packed: Debian keeps the programs of games
# in /usr/games. The program finds its sounds from its own folder (../share/kvartulin), which
# reads the same from /usr/games as from /usr/bin.
set(_usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${_usr}/games)
file(RENAME ${_usr}/bin/kvartulin ${_usr}/games/kvartulin)
file(REMOVE_RECURSE ${_usr}/bin)

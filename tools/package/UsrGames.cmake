# Run by CPack between installing into its staging folder and packing it: Debian keeps the
# programs of the games section in /usr/games. The data folder lies as far from there as from
# /usr/bin, so the game still finds it.
set(from "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
if(EXISTS "${from}/murkholt")
  file(MAKE_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games")
  file(RENAME "${from}/murkholt" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/murkholt")
  file(GLOB left "${from}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${from}")
  endif()
endif()

# The sound channels over SDL2_mixer; FluidSynth plays the MIDI tune with Debian's
# General MIDI soundfont (timgm6mb-soundfont).
target_sources(kvartulin_media PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sdl_sound_channels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_open_error.cpp
)
target_link_libraries(kvartulin_media PRIVATE PkgConfig::SDL2)

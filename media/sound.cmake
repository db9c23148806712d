# The sound channels over SDL2_mixer; FluidSynth plays the MIDI tune with Debian's
# General MIDI soundfont (timgm6mb-soundfont).
#
# They reach the game as a module of their own, kvartulin_sound.so beside the program, which
# the game loads on a second thread while it builds its window: SDL, FluidSynth and the forty
# libraries beneath them then load beside the window instead of before main(). The game
# itself links none of them; the tests link the channels directly.
target_sources(kvartulin_media PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sound_open_error.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_opening.cpp
)
target_link_libraries(kvartulin_media PRIVATE ${CMAKE_DL_LIBS})

add_library(kvartulin_sdl_sound STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sdl_sound_channels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_file.cpp
)
target_link_libraries(kvartulin_sdl_sound PUBLIC kvartulin_media PRIVATE PkgConfig::SDL2)

add_library(kvartulin_sound MODULE ${CMAKE_CURRENT_LIST_DIR}/sound_module.cpp)
target_link_libraries(kvartulin_sound PRIVATE kvartulin_sdl_sound)
set_target_properties(kvartulin_sound PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
install(TARGETS kvartulin_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kvartulin)

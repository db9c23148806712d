# The sound channels over SDL2_mixer; FluidSynth plays the MIDI tune with Debian's
# General MIDI soundfont (timgm6mb-soundfont).
#
# They reach the game as two modules of their own beside the program, which it loads off the
# thread that builds its window. kvartulin_sound_check.so, with SDL alone, opens the device
# and looks through the files before the window shows; kvartulin_sound.so, with SDL_mixer,
# FluidSynth and the forty libraries beneath them, opens the channels once the window is on
# the screen. The game itself links none of them; the tests link the channels directly.
target_sources(kvartulin_media PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/plain_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_module_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_open_error.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_opening.cpp
)
target_link_libraries(kvartulin_media PRIVATE ${CMAKE_DL_LIBS})

# What needs SDL alone: the sound files read and looked through, and the check.
add_library(kvartulin_sdl_sound_check STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sound_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_font.cpp
)
target_link_libraries(kvartulin_sdl_sound_check PUBLIC kvartulin_media PkgConfig::SDL2)

add_library(kvartulin_sdl_sound STATIC ${CMAKE_CURRENT_LIST_DIR}/sdl_sound_channels.cpp)
target_link_libraries(kvartulin_sdl_sound PUBLIC kvartulin_sdl_sound_check PRIVATE PkgConfig::SDL2_MIXER)

add_library(kvartulin_sound_check MODULE ${CMAKE_CURRENT_LIST_DIR}/sound_check_module.cpp)
target_link_libraries(kvartulin_sound_check PRIVATE kvartulin_sdl_sound_check)

add_library(kvartulin_sound MODULE ${CMAKE_CURRENT_LIST_DIR}/sound_module.cpp)
target_link_libraries(kvartulin_sound PRIVATE kvartulin_sdl_sound)

set_target_properties(kvartulin_sound_check kvartulin_sound PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
install(TARGETS kvartulin_sound_check kvartulin_sound LIBRARY DESTINATION ${KVARTULIN_MODULE_DIR})

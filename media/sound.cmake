target_sources(kvartulin_media PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sound_channels.h)

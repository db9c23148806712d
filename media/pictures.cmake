# Pictures: the catalogue of rendered files, and the JPEG and BMP readers. They sit in a
# library of their own, free of the game's logic, so that the picture tool built on them is
# not relinked, and every picture rendered again, whenever a handler changes.
add_library(kvartulin_picture_files STATIC
  ${CMAKE_CURRENT_LIST_DIR}/picture_bmp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_jpeg.cpp
)
target_include_directories(kvartulin_picture_files PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
target_link_libraries(kvartulin_picture_files PUBLIC JPEG::JPEG kvartulin_build_flags)
target_link_libraries(kvartulin_media PUBLIC kvartulin_picture_files)

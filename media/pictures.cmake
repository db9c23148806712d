# Pictures: the catalogue of rendered files, and the JPEG and BMP readers.
target_sources(kvartulin_media PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/picture_bmp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_jpeg.cpp
)
target_link_libraries(kvartulin_media PUBLIC JPEG::JPEG)

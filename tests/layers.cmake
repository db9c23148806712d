# Fails when a file includes from a floor above its own: cmake -DROOT=<source> -P layers.cmake.
# Floors, from the ground up: core < front, world, media < view < app. A folder may include
# its own files and those of lower floors; folders on one floor do not include each other.
# The generated picture rows under assets/ count as ground.
set(floor_core 0)
set(floor_assets 0)
set(floor_front 1)
set(floor_world 1)
set(floor_media 1)
set(floor_view 2)
set(floor_app 3)

set(faults "")
foreach(folder core front world media view app)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.in)
  foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*$" "\\1" target "${line}")
      if(NOT DEFINED floor_${target})
        list(APPEND faults "${file}: includes from ${target}/, which is no floor of the game")
      elseif(NOT target STREQUAL folder AND NOT floor_${target} LESS floor_${folder})
        list(APPEND faults "${file}: ${folder}/ may not include from ${target}/ (${line})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "Includes that point up or sideways:\n${faults}")
endif()

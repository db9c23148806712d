# Fails when a C++ file of the game, its tools, benches or tests is not laid out as .clang-format
# says: cmake -DROOT=<source> -DCLANG_FORMAT=<program> -P format.cmake. `clang-format -i` on the
# file lays it out; a table whose columns say something is kept between
# `// clang-format off` and `// clang-format on`.
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format was not found when the build was configured: tools/install-deps.sh installs it")
endif()

set(files "")
foreach(folder core front world media view app tools bench tests)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()
list(SORT files)

execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${files}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE result ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Not laid out as .clang-format says (clang-format -i lays them out):\n${complaints}")
endif()

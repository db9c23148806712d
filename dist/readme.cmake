# Writes the package's README from README.in, its sections on how to play taken from the
# manual pages as groff renders them, so that the page and the README never tell a player
# different things. Left-aligned, for a README is read as plain text.
# Usage: cmake -DGROFF=... -DTEMPLATE=README.in -DOUTPUT=README -DPAGE_EN=... -DPAGE_RU=...
#              -DPROJECT_VERSION=... -DKVARTULIN_ACCESS_CODE_1=... (and _2, _3)
#              -DKVARTULIN_HOMEPAGE=... -P readme.cmake

# section PAGE HEADING VARIABLE: the section HEADING of the page PAGE, its subsections with
# it, moved out to the left margin.
function(section page heading variable)
  file(READ ${page} source)
  file(WRITE ${OUTPUT}.page ".am TH\n.ad l\n..\n${source}")
  execute_process(
    COMMAND ${GROFF} -man -Tutf8 -Kutf8 -P-cbou -rLL=78n ${OUTPUT}.page
    COMMAND awk -v heading=${heading} [[
      $0 == heading { inside = 1; next }
      inside && /^[^ ]/ { exit }
      inside && /^   [^ ]/ { print substr($0, 4); print ""; next }
      inside { text = match($0, /[^ ]/); print (text > 8 ? substr($0, 8) : text > 0 ? substr($0, text) : "") }]]
    OUTPUT_VARIABLE text
    COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${OUTPUT}.page)
  string(STRIP "${text}" text)
  if(text STREQUAL "")
    message(FATAL_ERROR "${page} has no section ${heading}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

section(${PAGE_EN} "HOW TO PLAY" HOW_TO_PLAY_EN)
section(${PAGE_RU} "КАК ИГРАТЬ" HOW_TO_PLAY_RU)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)

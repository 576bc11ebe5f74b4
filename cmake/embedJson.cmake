# lexicon_embed_json(target file...): compiles each JSON file into `target`
# as its text. The file data/sections.json becomes
#
#   namespace embedded { extern const std::string_view sectionsJson; }
#
# which the code that reads it declares; the file's name (up to its first
# dot) must therefore be a C++ identifier. Each file becomes a generated
# source holding the text as a raw string literal, made again at build time
# whenever the file changes.
#
# Run as a script (cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P embedJson.cmake),
# this file writes one such source.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ ${INPUT} text)
  # The literal ends at the first )json" in the text.
  string(FIND "${text}" ")json\"" end)
  if(NOT end EQUAL -1)
    message(FATAL_ERROR "${INPUT}: the text holds )json\" and cannot be embedded")
  endif()
  file(WRITE ${OUTPUT}.tmp
    "// Generated from ${INPUT} by cmake/embedJson.cmake.\n"
    "#include <string_view>\n\n"
    "namespace embedded {\n"
    "extern const std::string_view ${NAME};\n"
    "const std::string_view ${NAME} = R\"json(" "${text}" ")json\";\n"
    "}  // namespace embedded\n")
  file(RENAME ${OUTPUT}.tmp ${OUTPUT})
  return()
endif()

set(LEXICON_EMBED_JSON_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(lexicon_embed_json target)
  foreach(file ${ARGN})
    get_filename_component(stem ${file} NAME_WE)
    if(NOT stem MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      message(FATAL_ERROR "lexicon_embed_json: ${file}: the name is not a C++ identifier")
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded/${stem}Json.cpp)
    add_custom_command(
      OUTPUT ${source}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${source} -DNAME=${stem}Json
        -P ${LEXICON_EMBED_JSON_SCRIPT}
      DEPENDS ${file} ${LEXICON_EMBED_JSON_SCRIPT}
      COMMENT "Embedding ${stem}.json"
      VERBATIM)
    target_sources(${target} PRIVATE ${source})
  endforeach()
endfunction()

# Compiled-in data: JSON text embedded in the binary at build time.
#
#   lexicon_embed_json(TARGET NAME JSON_FILE [UNCHECKED])
#
# adds to TARGET a generated source that defines
#
#   std::string_view app::embedded::NAME();
#
# returning the text of JSON_FILE, remade whenever the file changes. The
# code that reads the data declares the function itself. A file that is no
# valid JSON fails the build, with the parser's message, unless it is
# UNCHECKED (the past-exam section list keeps a trailing comma that its own
# reader accepts).
#
# Included, it defines the function; run with cmake -P (as the function's
# build step does), it writes one source.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${JSON_FILE}" text)
  if(CHECK)
    string(JSON type ERROR_VARIABLE error TYPE "${text}")
    if(error)
      message(FATAL_ERROR "${JSON_FILE}: ${error}")
    endif()
  endif()
  # The text goes into a raw string literal, which must not hold its own end.
  set(delimiter "json")
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${JSON_FILE} holds the raw string delimiter )${delimiter}\"")
  endif()
  file(WRITE "${OUTPUT}.tmp"
    "// Generated from ${JSON_FILE} by cmake/embedJson.cmake; do not edit.\n"
    "#include <string_view>\n\n"
    "// The standard asks compilers to take literals of 65,536 characters;\n"
    "// GCC and Clang take far longer ones.\n"
    "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
    "namespace app::embedded {\n\n"
    "std::string_view ${NAME}() {\n"
    "    static constexpr char text[] = R\"${delimiter}(${text})${delimiter}\";\n"
    "    return {text, sizeof text - 1};\n"
    "}\n\n"
    "}  // namespace app::embedded\n")
  file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
  return()
endif()

set(LEXICON_EMBED_JSON_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(lexicon_embed_json target name json_file)
  set(check ON)
  if(ARGV3 STREQUAL "UNCHECKED")
    set(check OFF)
  endif()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/embedded
    COMMAND ${CMAKE_COMMAND} -DJSON_FILE=${json_file} -DOUTPUT=${output} -DNAME=${name}
      -DCHECK=${check}
      -P ${LEXICON_EMBED_JSON_SCRIPT}
    DEPENDS ${json_file} ${LEXICON_EMBED_JSON_SCRIPT}
    COMMENT "Embedding ${name} from ${json_file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

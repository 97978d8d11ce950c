# Writes OUTPUT, a C++ source that holds the text files of the treasure
# generator's built-in texts as string constants, so the program carries the
# very files of data/ and no copy of them in code. Run with cmake -P:
#   -DOUTPUT=<file.cpp> -DGEMS=<gems.tsv> -DKINDS=<texts.tsv> -DSPELLS=<scroll_spells.tsv>
function(embed var path)
  file(READ ${path} text)
  string(FIND "${text}" ")tsv\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${path} holds the text )tsv\" and cannot be embedded")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
embed(gems ${GEMS})
embed(kinds ${KINDS})
embed(spells ${SPELLS})
file(WRITE ${OUTPUT}.tmp
"// Generated from data/ by treasure/engine/embed_texts.cmake; do not edit.\n"
"#include \"treasure/engine/built_in_texts.h\"\n\n"
"const char* const kTreasureGemsTsv = R\"tsv(${gems})tsv\";\n"
"const char* const kTreasureKindsTsv = R\"tsv(${kinds})tsv\";\n"
"const char* const kScrollSpellsTsv = R\"tsv(${spells})tsv\";\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)

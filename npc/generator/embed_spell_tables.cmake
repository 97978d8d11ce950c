# Writes OUTPUT, a C++ source that holds data/names/wizard_spells.tsv and
# data/names/priest_spells.tsv as string constants, so the NPC generator's
# spell tables are the very files of data/. Run with cmake -P:
#   -DOUTPUT=<file.cpp> -DWIZARD=<wizard_spells.tsv> -DPRIEST=<priest_spells.tsv>
foreach(var WIZARD PRIEST)
  file(READ ${${var}} text)
  string(FIND "${text}" ")tsv\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${${var}} holds the text )tsv\" and cannot be embedded")
  endif()
  set(${var}_TEXT "${text}")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from data/names by npc/generator/embed_spell_tables.cmake; do not edit.\n"
"#include \"npc/generator/npc_spell_tables.h\"\n\n"
"const char* const kNPCWizardSpellsTsv = R\"tsv(${WIZARD_TEXT})tsv\";\n"
"const char* const kNPCPriestSpellsTsv = R\"tsv(${PRIEST_TEXT})tsv\";\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)

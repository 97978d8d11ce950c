# Writes OUTPUT, a C++ source that holds the text file INPUT as the string
# constant VAR (declared in HEADER), so a program carries the very file of
# data/ and no copy of it in code. Run with cmake -P:
#   -DOUTPUT=<file.cpp> -DHEADER=<header> -DVAR=<name> -DINPUT=<file>
file(READ ${INPUT} text)
string(FIND "${text}" ")tsv\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the text )tsv\" and cannot be embedded")
endif()
file(WRITE ${OUTPUT}.tmp
"// Generated from ${INPUT} by cmake/embed_text.cmake; do not edit.\n"
"#include \"${HEADER}\"\n\n"
"const char* const ${VAR} = R\"tsv(${text})tsv\";\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)

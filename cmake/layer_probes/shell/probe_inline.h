// Reached from kit/ through an inline file.
int ProbeInline();

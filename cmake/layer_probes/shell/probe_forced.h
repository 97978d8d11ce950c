// Reached from kit/ with -include.
int ProbeForced();

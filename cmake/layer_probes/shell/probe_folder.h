// Reached from kit/ through an include folder.
int ProbeFolder();

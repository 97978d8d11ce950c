// Reached from kit/ through a header the build generates.
int ProbeShell();

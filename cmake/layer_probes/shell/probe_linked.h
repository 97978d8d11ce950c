// Reached from kit/ through a symbolic link the build makes.
int ProbeLinked();

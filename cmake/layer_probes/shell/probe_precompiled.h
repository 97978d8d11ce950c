// Reached from kit/ as its precompiled header.
int ProbePrecompiled();

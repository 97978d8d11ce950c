// Compiled into a target of kit/.
int ProbeShellSource() {
    return 1;
}

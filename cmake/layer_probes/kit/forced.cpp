// Returns a constant zero; its own text includes no header.
int ProbeForcedUser() {
    return 0;
}

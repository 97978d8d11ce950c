// The program of vyx_one_definition_check: it exists to be linked, never run.
int main() { return 0; }

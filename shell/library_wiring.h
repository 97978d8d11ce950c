#pragma once
// What Runeval gives the character library of the folders above it: the
// treasure generator's custom item name dialog and the NPC printout.

// Registers them for the rest of the run (once; later calls do nothing).
void RegisterRunevalLibraryServices();

#pragma once
// What Runeval gives the subsystems of the folders above them: the character
// library the treasure generator's custom item name dialog and the NPC
// printout, the roll tables the treasure generator for Table 84, the
// conversion of serialized files the catalogue monster documents, the update
// wizard's item pages the custom item editor.

// Registers them for the rest of the run (once; later calls do nothing).
void RegisterRunevalLibraryServices();

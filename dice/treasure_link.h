#pragma once
// Table 84 of the Roll Tables list runs the treasure generator, which is
// built on the dice and so cannot be called from here: the treasure
// generator (or the program at start-up) registers how to run its dialog.
// Until one is registered, Table 84 says the tool is not available.

#include <functional>

// Runs the treasure generator dialog modally, without a parent; nothing is read back.
using TreasureGeneratorRunner = std::function<void()>;

// Replaces the registered runner; an empty one removes it.
void RegisterTreasureGenerator(TreasureGeneratorRunner runner);
// Runs the registered generator, or shows the not-available box.
void RunTreasureGenerator();

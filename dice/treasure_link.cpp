/*
 * Holds one callback in a function-local static, made on first use, so it can be registered at any
 * time; while it is empty, a message box appears instead.
 */
#include "dice/treasure_link.h"

#include "platform/core/message_box.h"

namespace {
TreasureGeneratorRunner& Runner() {
    static TreasureGeneratorRunner runner;
    return runner;
}
} // namespace

void RegisterTreasureGenerator(TreasureGeneratorRunner runner) {
    Runner() = std::move(runner);
}

void RunTreasureGenerator() {
    if (Runner())
        Runner()();
    else
        AfxMessageBox("The Treasure Generator is not available in this version of Runeval.", MB_OK);
}

#pragma once
// For tests, benchmarks and tools that drive windows without a message loop.

namespace vyx {
// Runs the posted messages and toolkit events that are waiting.
void PumpMessages();
} // namespace vyx

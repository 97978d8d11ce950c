#pragma once
// The points where the dice reseed the program's shared generator from the
// clock: most take the millisecond part of the time of day, the body
// dialog the time in whole seconds.

void ReseedFromMilliseconds();
void ReseedFromSeconds();

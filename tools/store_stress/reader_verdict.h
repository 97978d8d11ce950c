#pragma once
// Judging what the reader showed. It opens characters as the programs'
// lists do: a command on a line first asks the store whether the entry the
// line showed still stands with what its file held then, and only then
// opens the file. What it shows is judged as a user meets it. A notice that
// the line showed what is gone (the entry no longer listed, or its record
// changed by another program) is the store's answer to another program's
// change; so is "was not found" for a record another program deleted
// between that answer and the open (a command that only reads takes no
// lock). Any other failure report is a fault, and so is a record shown
// under another name than its line's.

#include <string>

namespace stress {

// True when a failure report the reader showed (its paragraphs split by
// "||", as a log line holds it) tells of another program's change: no fault.
bool TellsOfAnotherProgramsChange(const std::string& flatText);

} // namespace stress

#pragma once
// What the character library opens of the folders above it: the custom
// item name dialog of the treasure generator and the NPC printout of the
// NPC generator. The program registers them at start-up (Runeval's shell
// does); tests register doubles. Without them a clashing carried item keeps
// its name and NPC printing does nothing.

#include "platform/core/cstring.h"

#include <memory>
#include <vector>

class CCharRecord;
class CWnd;

// One custom item name dialog, kept for a whole import step so that the
// names it handed out count as used for the step's later items.
class ICustomItemNamePrompt {
public:
    virtual ~ICustomItemNamePrompt() = default;
    // The new name for an item whose name `clashName` is used by another.
    virtual CString AskNewName(const CString& clashName) = 0;
};

class ILibraryServices {
public:
    virtual ~ILibraryServices() = default;
    // `magicItems` 0: the used names are those of `category` and
    // `secondCategory` (-1 for none); 1: the treasure-bundle categories.
    virtual std::unique_ptr<ICustomItemNamePrompt>
    MakeCustomItemNamePrompt(CWnd* parent, int magicItems, int category, int secondCategory) = 0;
    // Prints the character records (not owned, not changed) as the NPC
    // printout, in this order, after the print dialog; returns when done.
    virtual void PrintNPCs(const std::vector<const CCharRecord*>& records) = 0;
};

ILibraryServices* GetLibraryServices();
// Registers the services (null removes them); returns the previous ones.
ILibraryServices* RegisterLibraryServices(ILibraryServices* services);

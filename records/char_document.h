#pragma once
// CVYXP1Doc: the main program's document. It keeps no data of its own: its
// archive form is the character file, which holds the live character record
// and the main view's seven class-group flags. Every character reaches the
// disk, and comes back, through this document's open and save.
//
// The document finds the character through its first view that holds one
// (the main form view). Without a window (tools, tests) it uses a record and
// flags of its own.
//
// Loading reads the whole file into a scratch record first; the live record
// and flags change only when the whole file was read.

#include "platform/core/document.h"
#include "records/char_record.h"
#include "records/object_list.h"

// The main view's class-group flags, each 0 or 1, in the order the
// character file holds them.
struct CClassGroupFlags {
    int m_nRogueGroup = 0;  // Thief or Bard
    int m_nWizardGroup = 0; // Mage or a specialist wizard
    int m_nThief = 0;
    int m_nBard = 0;
    int m_nFighter = 0;
    int m_nRanger = 0;
    int m_nPriestGroup = 0; // Cleric or Druid

    void Clear() { *this = CClassGroupFlags(); }
    bool operator==(const CClassGroupFlags&) const = default;
};

// What holds the live character: the main view, or the document itself
// where there is no window.
class ICharacterHost {
public:
    virtual ~ICharacterHost() = default;
    virtual CCharRecord& GetCharRecord() = 0;
    virtual CClassGroupFlags& GetClassGroupFlags() = 0;
};

class CVYXP1Doc : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CVYXP1Doc() = default;

    // Writes or reads the character file.
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    // The title is always the game's name, whatever the file.
    void SetTitle(const char* title) override;
    void SetPathName(const char* path, BOOL addToRecentList = TRUE) override;

    // The first attached view that holds a character, else the document's own.
    ICharacterHost& GetCharacterHost();
    CCharRecord& GetCharRecord() { return GetCharacterHost().GetCharRecord(); }
    CClassGroupFlags& GetClassGroupFlags() { return GetCharacterHost().GetClassGroupFlags(); }

private:
    class COwnCharacter : public ICharacterHost {
    public:
        CCharRecord& GetCharRecord() override { return m_record; }
        CClassGroupFlags& GetClassGroupFlags() override { return m_flags; }

    private:
        CCharRecord m_record;
        CClassGroupFlags m_flags;
    };

    void Load(CArchive& ar, ICharacterHost& host);

    COwnCharacter m_ownCharacter;
};

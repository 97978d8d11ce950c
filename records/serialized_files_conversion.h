#pragma once
// The conversion of the serialized monster and encounter-template files of
// the preparation folder, for whoever prepares the shipped data. The first
// pass saves every catalogue monster file again with an empty list of the
// templates that contain it; the second reads every template and records
// its name in each monster it names, listing the templates that name a
// monster that does not exist.
//
// The records belong to the monster database and the encounter generator,
// above this folder: they reach the conversion through the two small
// interfaces below, which those subsystems (or the program at start-up)
// register.

#include "platform/core/collections.h"

#include <functional>
#include <memory>

// One catalogue monster document: one monster record and the catalogue
// store it is saved into.
class IConversionMonster {
public:
    virtual ~IConversionMonster() = default;
    // Reads the file into the record; TRUE only when a whole record was read
    // (a failure has told the user why).
    virtual BOOL Open(const CString& path) = 0;
    virtual BOOL Save(const CString& path) = 0;
    // Finds the name in the catalogue store, else in the custom store, and
    // reads its file; TRUE only when a whole record was read.
    virtual BOOL LoadByName(const CString& name) = 0;
    // Saves the record over the data file the catalogue store lists under its
    // name; a monster of the custom store alone is left as it is (TRUE).
    virtual BOOL SaveByName() = 0;
    // The names of the encounter templates that contain the monster.
    virtual CStringArray& ContainingTemplates() = 0;
};

// One encounter template document.
class IConversionTemplate {
public:
    virtual ~IConversionTemplate() = default;
    // Reads the template file; a failure (reported) leaves the fields empty.
    virtual BOOL Open(const CString& path) = 0;
    virtual CString Name() const = 0;
    // The names of the monsters the template can contain.
    virtual const CStringArray& MonsterNames() const = 0;
};

using ConversionMonsterFactory = std::function<std::unique_ptr<IConversionMonster>()>;
using ConversionTemplateFactory = std::function<std::unique_ptr<IConversionTemplate>()>;

// Registers the makers of new documents (an empty function removes them).
void RegisterConversionMonsters(ConversionMonsterFactory factory);
void RegisterConversionTemplates(ConversionTemplateFactory factory);
const ConversionMonsterFactory& ConversionMonsters();
const ConversionTemplateFactory& ConversionTemplates();
// Whether both kinds of document can be made.
bool ConversionAvailable();

// The preparation folder: the profile value Directories/Prepare when set,
// else "c:\VYX". A path with a drive letter names no folder on this system.
CString ConversionRootFolder();

class CSerializedFilesConversion {
public:
    CSerializedFilesConversion(ConversionMonsterFactory monsters,
                               ConversionTemplateFactory templates);

    // Shown as each file starts, and "Conversion Done" at the end of a run
    // that converted everything; otherwise the last status says why the run
    // stopped and that it did not finish.
    std::function<void(const CString& status)> onStatus;
    // A template that names a monster no store knows (once per such name).
    std::function<void(const CString& templateName)> onMissingMonster;

    // Both passes over the folders of `root`; a folder that holds no ".dat"
    // file skips its pass without a word. A `root`, or either of its two
    // folders, that does not exist converts nothing and says so, naming it.
    // The first save that fails (the document has told the user why) stops
    // the run.
    void Run(const CString& root);
    // The two passes alone, over one folder each (ending in a backslash):
    // the data generator reads the templates of two folders. FALSE when a
    // save failed and the pass stopped there.
    bool ResetMonsters(const CString& folder);
    bool ReadTemplates(const CString& folder);

private:
    void Status(const CString& text) const;
    // The last status of a run stopped by a failed save of `what`.
    void Stopped(const CString& what) const;

    ConversionMonsterFactory m_monsters;
    ConversionTemplateFactory m_templates;
};

// library_scene: shows the spell, spell book and catalogue maintenance
// dialogs offscreen over the sample data and saves a picture of each, for a
// person to look at.
//
//   library_scene CD_FOLDER OUT_FOLDER
//
// The installed folder is a fresh temporary one with a few custom spells;
// the character holds two spell books; the catalogue dialogs show the
// sample's "Equip" category.

#include "kit/program_services.h"
#include "library/cid_files_dlg.h"
#include "library/custom_spell_dlg.h"
#include "library/spell_books_dlg.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/snapshot.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "records/spell.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// The folder for the pictures. main sets it from the second argument before the first call of
// Show, which builds its paths from it.
QString g_out;

// Runs the dialog modally for its picture and prints the path of each file written. `prepare`
// receives the dialog, for content that has to be set while its controls exist.
void Show(CDialog& dialog, const char* name, const std::function<void(CDialog&)>& prepare = {}) {
    for (const QString& file : vyx::SnapModalDialog(dialog, QDir(g_out).filePath(name), prepare))
        std::printf("%s\n", file.toLocal8Bit().constData());
}

// Writes straight into the store of that kind, without the editor dialogs. main registers the
// folder services first, so the spells land in the scratch folder.
void AddSpell(int kind, const char* name, int level, const char* description) {
    CFileList store(kind);
    CSpell spell;
    spell.m_strName = name;
    spell.m_nLevel = level;
    spell.m_strDescription = description;
    // The same value that a spell saved through the editor carries.
    spell.m_nSaved = 1;
    records::AddRecord(spell, name, store);
}

void AddBook(CCharRecord& record, const char* title, int kind) {
    auto* book = new CSpellBook;
    book->m_strTitle = title;
    book->m_nKind = kind;
    // The record's list keeps this pointer, so the book is not deleted here.
    record.GetSpellBooks()->Add(book);
}

} // namespace

int main(int argc, char** argv) {
    // Both folders are required; a wrong count ends with 2 before anything is created.
    if (argc != 3) {
        std::fprintf(stderr, "usage: library_scene CD_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Qt reads the platform name while QApplication is constructed, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Removed with its contents when main returns, which takes the profile and the custom spells
    // along.
    QTemporaryDir scratch;
    // Set before the first CProfile is built, so that the settings written below go to the scratch
    // folder and not to the user's own profile.
    qputenv("VYX_PROFILE_DIR", scratch.filePath("profile").toLocal8Bit());
    QDir().mkpath(scratch.filePath("profile"));
    QDir().mkpath(scratch.filePath("install"));
    QApplication app(argc, argv);
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);
    const CString install = scratch.filePath("install").toLocal8Bit().constData();
    const CString cd = argv[1];
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "Install", install);
    profile.WriteProfileString("Directories", "CDROM", cd);
    CFixedFolderServices services(install, cd);
    // What is registered is a pointer to a local object, so it is taken back before main returns.
    RegisterProgramServices(&services);

    AddSpell(CFileList::kWizardSpells, "Ember Veil", 3, "A veil of embers wards the caster.");
    AddSpell(CFileList::kWizardSpells, "Frost Lantern", 2, "A lantern of cold blue light.");
    AddSpell(CFileList::kWizardSpells, "Quiet Step", 1, "Muffles the caster's footsteps.");
    AddSpell(CFileList::kPriestSpells, "Hearth Blessing", 2, "Warms a home for a night.");
    AddSpell(CFileList::kPriestSpells, "Bramble Hymn", 4, "Thorns rise around the singer.");

    CVYXP1Doc document;
    AddBook(document.GetCharRecord(), "Aldric's Primer", kSpellBookStandard);
    AddBook(document.GetCharRecord(), "Travel Book", kSpellBookTraveling);

    CSpellBooksDlg books;
    // The document must be set before the dialog runs, as the list shows the books of its
    // character.
    books.SetMainDocument(&document);
    Show(books, "library-spell-books-690");
    CNewSpellBookDlg newBook;
    newBook.SetMainDocument(&document);
    Show(newBook, "library-new-spell-book-691",
         [](CDialog& d) { d.SetDlgItemText(IDC_SPELL_BOOK_TITLE, "Field Notes"); });
    CCustomSpellsDlg wizardSpells;
    Show(wizardSpells, "library-custom-spells-689");
    CCustomPriestSpellsDlg priestSpells;
    Show(priestSpells, "library-custom-priest-spells-704");
    CSpell ember;
    ember.m_strName = "Ember Veil";
    ember.m_nLevel = 3;
    ember.m_strDescription = "A veil of embers wards the caster.";
    CCustomSpellDlg wizardSpell;
    // The editor gets a pointer to the spell, so `ember` has to live as long as the dialog is in
    // use.
    wizardSpell.m_pSpell = &ember;
    wizardSpell.m_nEditMode = 1;
    Show(wizardSpell, "library-custom-spell-688");
    CSpell hymn;
    hymn.m_strName = "Bramble Hymn";
    hymn.m_nLevel = 4;
    hymn.m_strDescription = "Thorns rise around the singer.";
    CCustomPriestSpellDlg priestSpell;
    priestSpell.m_pSpell = &hymn;
    Show(priestSpell, "library-custom-priest-spell-705");

    // The catalogue maintenance over the sample catalogue: nothing is saved.
    CCidFilesDlg cidFiles;
    Show(cidFiles, "library-cid-files-438",
         [](CDialog& d) { static_cast<CCidFilesDlg&>(d).GetList()->SetCurSel(0); });
    CIDRay catalogue;
    catalogue.LoadCategoryByName("Equip");
    CEditCidFileDlg editCid(&catalogue.m_items);
    Show(editCid, "library-edit-cid-file-439", [](CDialog& d) {
        auto& editor = static_cast<CEditCidFileDlg&>(d);
        // Row 2 is the third row, so the sample category needs at least three records. OnEdit then
        // copies the selected record into the fields, which would otherwise be pictured empty.
        editor.GetRecords()->SetCurSel(2);
        editor.OnEdit();
    });
    RegisterProgramServices(nullptr);
    return 0;
}

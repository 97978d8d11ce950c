/*
 * Hands several subsystems the dialogs and views they need by registering an object or a function
 * for each hook. RegisterRunevalLibraryServices does the registering, and control later comes back
 * through the hooks. The treasure generator and the custom item editor run modally inside the
 * hook's call, while the name prompt is an object that its caller owns and may ask again.
 */
#include "shell/library_wiring.h"

#include "charupdate/custom_item_editor_link.h"
#include "dice/treasure_link.h"
#include "encounters/engine/conversion_template.h"
#include "library/library_services.h"
#include "monsters/conversion_monster.h"
#include "npc/npc_print_view.h"
#include "treasure/custom_item_editor_dlg.h"
#include "treasure/custom_item_name_dlg.h"
#include "treasure/treasure_dlg.h"

namespace {

class CustomItemNamePrompt : public ICustomItemNamePrompt {
public:
    CustomItemNamePrompt(CWnd* parent, int magicItems, int category, int secondCategory)
        : m_dialog(parent) {
        m_dialog.m_nMode = magicItems;
        m_dialog.m_nCategory = category;
        m_dialog.m_nSecondCategory = secondCategory;
    }
    CString AskNewName(const CString& clashName) override {
        m_dialog.m_clashName = clashName;
        // The dialog object lives as long as the prompt, so a name left from an earlier question
        // is cleared before the next one.
        m_dialog.m_newName.Empty();
        m_dialog.DoModal();
        return m_dialog.m_newName;
    }

private:
    CCustomItemNameDlg m_dialog;
};

class RunevalLibraryServices : public ILibraryServices {
public:
    std::unique_ptr<ICustomItemNamePrompt> MakeCustomItemNamePrompt(CWnd* parent, int magicItems,
                                                                    int category,
                                                                    int secondCategory) override {
        return std::make_unique<CustomItemNamePrompt>(parent, magicItems, category, secondCategory);
    }
    void PrintNPCs(const std::vector<const CCharRecord*>& records) override {
        CNPCPrintView view(records);
        view.DoPrint();
    }
};

} // namespace

void RegisterRunevalLibraryServices() {
    // The registration passes this object's address, so it must outlive the call. As a function
    // static it is built on the first call and stays until the program ends.
    static RunevalLibraryServices services;
    RegisterLibraryServices(&services);
    // Table 84 of the Roll Tables list opens the treasure generator.
    // The conversion of serialized files reads and writes catalogue monsters
    // and reads encounter templates.
    RegisterConversionMonsters(MakeConversionMonster);
    RegisterConversionTemplates(MakeConversionTemplate);
    RegisterTreasureGenerator([] {
        CTreasureDlg dialog;
        dialog.DoModal();
    });
    // The update wizard's item pages keep custom items in the treasure generator's editor.
    RegisterCustomItemEditor([](UINT category, int reserved, CWnd* parent) -> INT_PTR {
        CCustomItemEditorDlg dialog(category, reserved, parent);
        return dialog.DoModal();
    });
}

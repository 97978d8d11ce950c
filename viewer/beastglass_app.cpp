/*
 * Starts the viewer. The constructor binds the Open and Print Setup commands and sets the rule for
 * record folders; InitInstance registers the menu and keys, ties the document, frame and view
 * classes together in one template and passes the command line to the framework. Menu, key table
 * and template are all looked up by kResourceId, so they must keep the same number.
 */
#include "viewer/beastglass_app.h"

#include "platform/core/message_box.h"
#include "platform/ui/mdi.h"
#include "platform/ui/print.h"
#include "records/data_store.h"
#include "viewer/beastglass_doc.h"
#include "viewer/beastglass_view.h"
#include "viewer/main_frame.h"

namespace {
// Commands the accelerators name without a handler in this program: they do nothing.
constexpr UINT ID_EDIT_UNDO_ = 57643, ID_EDIT_CUT_ = 57635, ID_EDIT_COPY_ = 57634,
               ID_EDIT_PASTE_ = 57637, ID_NEXT_PANE = 57680, ID_PREV_PANE = 57681;
constexpr UINT VK_F6_ = 0x75;
} // namespace

void viewer::RegisterBeastglassResources() {
    vyx::RegisterMenuResource(CBeastglassApp::kResourceId,
                              {{"&File",
                                {{ID_FILE_PRINT, "&Print...\tCtrl+P"},
                                 {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
                                 {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
                                 {0, nullptr},
                                 {ID_APP_EXIT, "E&xit"}}}});
    // The keys reach further than the menu: New, Open and Save are listed here but have no menu
    // entry.
    vyx::RegisterAcceleratorResource(CBeastglassApp::kResourceId,
                                     {{FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
                                      {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
                                      {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
                                      {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
                                      {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO_},
                                      {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO_},
                                      {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT_},
                                      {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT_},
                                      {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY_},
                                      {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY_},
                                      {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE_},
                                      {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE_},
                                      {FVIRTKEY, VK_F6_, ID_NEXT_PANE},
                                      {FVIRTKEY | FSHIFT, VK_F6_, ID_PREV_PANE}});
}

CBeastglassApp::CBeastglassApp() : CWinApp("Beastglass") {
    // Both handlers keep a pointer to this object, so they may run only while it lives.
    OnCommandId(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommandId(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    // A custom monster's file lies among the store's records: its printout
    // is proposed where the user keeps documents.
    vyx::SetRecordsFolderRule([](const CString& folder) { return CFileList::HoldsStore(folder); });
}

BOOL CBeastglassApp::InitInstance() {
    // The 3-D look of dialogs and controls is the toolkit's own: nothing to enable.
    // The profile is the program's own "Beastglass.ini"; the menu lists no recent files.
    LoadStdProfileSettings(4);
    // Registered before the template that names the same id, so the menu and keys exist by the
    // time a frame is created from it.
    viewer::RegisterBeastglassResources();
    auto* docTemplate = new CSingleDocTemplate(kResourceId, &CBeastglassDoc::runtimeClass,
                                               &beastglass::CMainFrame::runtimeClass,
                                               &CBeastglassView::runtimeClass);
    docTemplate->SetDocStrings(kDocStrings);
    AddDocTemplate(docTemplate);

    CCommandLineInfo info;
    ParseCommandLine(info);
    // A switch such as /p with no file after it leaves the name empty too, so it also ends here,
    // before any document is opened.
    if (info.m_strFileName.IsEmpty()) {
        AfxMessageBox(kNoFileMessage, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // The framework opens or prints the file in this call. Its result is returned unchanged, and
    // FALSE ends the program.
    return ProcessShellCommand(info);
}

/*
 * Routes a program's message boxes to one replaceable service, at first one that writes to
 * standard error and answers with the default button. AfxMessageBox goes through VyxMessageBox,
 * which reports a box asked for under a lock, settles the caption and then calls the service. The
 * service, title and fault handler are function-local statics, made at first use.
 */
#include "platform/core/message_box.h"

#include "platform/core/file_lock.h"

#include <iostream>
#include <utility>

namespace {

// Without a window layer, boxes go to standard error and take their default.
class ConsoleMessageBoxes : public IMessageBoxService {
public:
    int Show(const CString& text, const CString& caption, UINT type) override {
        std::cerr << "[" << Utf8FromCp1252(caption.str()) << "] " << Utf8FromCp1252(text.str())
                  << "\n";
        return vyx::DefaultButtonResult(type);
    }
};

std::shared_ptr<IMessageBoxService>& Current() {
    static std::shared_ptr<IMessageBoxService> service = std::make_shared<ConsoleMessageBoxes>();
    return service;
}

CString& Title() {
    static CString title;
    return title;
}

vyx::BoxUnderLockFault& BoxUnderLockFaultHandler() {
    static vyx::BoxUnderLockFault fault = [](const CString& text, UINT) {
        std::cerr << "a box was asked for while this program held a lock: "
                  << Utf8FromCp1252(text.str()) << "\n";
    };
    return fault;
}

} // namespace

namespace vyx {

IMessageBoxService& MessageBoxes() {
    return *Current();
}

std::shared_ptr<IMessageBoxService> SetMessageBoxes(std::shared_ptr<IMessageBoxService> service) {
    auto old = Current();
    Current() = service ? std::move(service) : std::make_shared<ConsoleMessageBoxes>();
    return old;
}

void SetProgramTitle(const CString& title) {
    Title() = title;
}
const CString& ProgramTitle() {
    return Title();
}

// An empty function is accepted and turns the report off, as VyxMessageBox tests the handler
// before calling it.
BoxUnderLockFault SetBoxUnderLockFault(BoxUnderLockFault fault) {
    return std::exchange(BoxUnderLockFaultHandler(), std::move(fault));
}

// The low four bits choose the row, the default-button bits the column: MB_YESNOCANCEL with
// MB_DEFBUTTON2 is 0x103, so row 3, column 1, IDNO. Rows with fewer than three buttons repeat
// their last one; an unknown kind counts as MB_OK, and a column past the third as the first.
int DefaultButtonResult(UINT type) {
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
    };
    UINT kind = type & MB_TYPEMASK;
    if (kind > 5)
        kind = 0;
    UINT which = (type & MB_DEFMASK) >> 8;
    return buttons[kind][which > 2 ? 0 : which];
}

} // namespace vyx

int AfxMessageBox(const char* text, UINT type, UINT /*helpId*/) {
    return VyxMessageBox(text, nullptr, type);
}

int VyxMessageBox(const char* text, const char* caption, UINT type) {
    if (vyx::HoldsALock() && BoxUnderLockFaultHandler())
        BoxUnderLockFaultHandler()(text ? text : "", type);
    CString title = caption && *caption ? CString(caption) : vyx::ProgramTitle();
    return vyx::MessageBoxes().Show(text ? text : "", title, type);
}

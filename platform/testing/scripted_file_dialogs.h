#pragma once
// File dialogs for tests: each expected dialog is answered with a path (OK)
// or cancelled. A dialog nobody expected fails the test.

#include "platform/core/file_dialog.h"

#include <memory>
#include <vector>

class ScriptedFileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    ScriptedFileDialogs& Choose(const CString& path);
    ScriptedFileDialogs& Cancel();
    // The requests seen so far, in order.
    const std::vector<FileDialogRequest>& Requests() const;

private:
    class Service;
    std::shared_ptr<Service> m_service;
    std::shared_ptr<IFileDialogService> m_previous;
};

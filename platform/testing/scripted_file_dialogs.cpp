/*
 * Answers file dialogs from a queue that the test fills beforehand, first in, first out. Each run
 * logs its request and uses up one entry; a run with an empty queue and entries left over at the
 * end are both test failures.
 */
#include "platform/testing/scripted_file_dialogs.h"

#include "platform/core/message_box.h"

#include <deque>
#include <gtest/gtest.h>
#include <optional>

class ScriptedFileDialogs::Service : public IFileDialogService {
public:
    int Run(const FileDialogRequest& request, CString& path) override {
        requests.push_back(request);
        if (answers.empty()) {
            // The failure does not stop the test, so the code under test still needs an answer and
            // gets Cancel.
            ADD_FAILURE() << "unexpected file dialog: " << request.title.str();
            return IDCANCEL;
        }
        std::optional<CString> answer = answers.front();
        answers.pop_front();
        // An entry without a path stands for Cancel, and the caller's `path` then stays as it was.
        if (!answer)
            return IDCANCEL;
        path = *answer;
        return IDOK;
    }

    std::deque<std::optional<CString>> answers;
    std::vector<FileDialogRequest> requests;
};

ScriptedFileDialogs::ScriptedFileDialogs() : m_service(std::make_shared<Service>()) {
    m_previous = vyx::SetFileDialogs(m_service);
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    // The previous service goes back first, whether or not answers are left over.
    vyx::SetFileDialogs(m_previous);
    if (!m_service->answers.empty())
        ADD_FAILURE() << m_service->answers.size() << " expected file dialog(s) never shown";
}

ScriptedFileDialogs& ScriptedFileDialogs::Choose(const CString& path) {
    m_service->answers.emplace_back(path);
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::Cancel() {
    m_service->answers.emplace_back(std::nullopt);
    return *this;
}

const std::vector<FileDialogRequest>& ScriptedFileDialogs::Requests() const {
    return m_service->requests;
}

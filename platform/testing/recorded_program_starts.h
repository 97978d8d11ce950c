#pragma once
// Program starts for tests: each start is recorded instead of run. A start
// of a program that FindProgramFile finds succeeds; any other fails with
// "not found", as the system's would. A test may instead fix the answer of
// every start (a start, or a failure with an error of its choice).
// Installs itself for its lifetime.

#include "platform/ui/program_start.h"

#include <memory>
#include <optional>
#include <vector>

class RecordedProgramStarts {
public:
    struct Start {
        CString program; // as asked for
        CString file;    // what it stands for, empty when not found
        std::vector<std::string> arguments;
    };

    RecordedProgramStarts();
    ~RecordedProgramStarts();
    RecordedProgramStarts(const RecordedProgramStarts&) = delete;
    RecordedProgramStarts& operator=(const RecordedProgramStarts&) = delete;

    // Every later start answers `result` (nothing: found programs start).
    void AnswerEvery(std::optional<vyx::ProgramStartResult> result);
    const std::vector<Start>& Starts() const;

private:
    class Service;
    std::shared_ptr<Service> m_service;
    std::shared_ptr<vyx::IProgramStarter> m_previous;
};

#include "platform/testing/recorded_program_starts.h"

class RecordedProgramStarts::Service : public vyx::IProgramStarter {
public:
    vyx::ProgramStartResult Start(const CString& program,
                                  const std::vector<std::string>& arguments) override {
        const CString file = vyx::FindProgramFile(program);
        starts.push_back({program, file, arguments});
        if (failure)
            return {false, *failure};
        if (file.IsEmpty())
            return {false, vyx::kStartErrorNotFound};
        return {true, 0};
    }

    std::vector<RecordedProgramStarts::Start> starts;
    std::optional<DWORD> failure;
};

RecordedProgramStarts::RecordedProgramStarts()
    : m_service(std::make_shared<Service>()), m_previous(vyx::SetProgramStarter(m_service)) {}

RecordedProgramStarts::~RecordedProgramStarts() {
    vyx::SetProgramStarter(m_previous);
}

void RecordedProgramStarts::FailWith(std::optional<DWORD> error) {
    m_service->failure = error;
}

const std::vector<RecordedProgramStarts::Start>& RecordedProgramStarts::Starts() const {
    return m_service->starts;
}

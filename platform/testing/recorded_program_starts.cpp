/*
 * Puts a recording service in the place of the program starter while the object lives, and the
 * previous starter back afterwards. Nested objects must therefore end in the reverse order of
 * their making.
 */
#include "platform/testing/recorded_program_starts.h"

class RecordedProgramStarts::Service : public vyx::IProgramStarter {
public:
    vyx::ProgramStartResult Start(const CString& program,
                                  const std::vector<std::string>& arguments) override {
        const CString file = vyx::FindProgramFile(program);
        // Recorded before the answer is chosen, so failed starts are listed too.
        starts.push_back({program, file, arguments});
        // A fixed answer goes before the lookup's result: even a program that was not found can
        // report success.
        if (answer)
            return *answer;
        if (file.IsEmpty())
            return {false, vyx::kStartErrorNotFound};
        return {true, 0};
    }

    std::vector<RecordedProgramStarts::Start> starts;
    std::optional<vyx::ProgramStartResult> answer;
};

// The service must exist before it is installed; the order of the members in the class ensures
// this.
RecordedProgramStarts::RecordedProgramStarts()
    : m_service(std::make_shared<Service>()), m_previous(vyx::SetProgramStarter(m_service)) {}

RecordedProgramStarts::~RecordedProgramStarts() {
    vyx::SetProgramStarter(m_previous);
}

void RecordedProgramStarts::AnswerEvery(std::optional<vyx::ProgramStartResult> result) {
    m_service->answer = result;
}

const std::vector<RecordedProgramStarts::Start>& RecordedProgramStarts::Starts() const {
    return m_service->starts;
}

#pragma once
// The wizards' pages over the sample CD's pictures and catalogues, with quiet
// message boxes and modal runs that do the benchmark's work, while it lives.

#include "bench/bench_folders.h"
#include "bench/bench_support.h"
#include "chargen/char_sheet.h"
#include "kit/program_services.h"
#include "platform/core/profile.h"
#include "platform/testing/test_folders.h"

#include <memory>

namespace bench {

// The sample CD's pictures and catalogue.
class SampleServices : public CProgramServices {
public:
    CString InstallFolder() const override { return CdFolder(); }
    CString CdFolder() const override { return vyx::testing::ProgramBuildFolder() + "/sample/CD"; }
    CFont* FixedFont() override { return nullptr; }
    DWORD DialogBaseUnits() const override { return MAKELONG(8, 16); }
};

// The pages' pictures and catalogues from the sample CD, and quiet message
// boxes, while it lives.
class SampleSheetWorld {
public:
    SampleSheetWorld() {
        RegisterProgramServices(&m_services);
        vyx::SetBitmapPathResolver([](const CString& name) { return ResolveBitmapPath(name); });
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "CDROM", m_services.CdFolder());
        profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(m_folders.Root()));
        m_previousBoxes = vyx::SetMessageBoxes(std::make_shared<bench::QuietBoxes>());
        m_previousRunner = vyx::SetModalRunner(runner);
        RegisterChargenPictures();
    }
    ~SampleSheetWorld() {
        vyx::SetModalRunner(m_previousRunner);
        vyx::SetMessageBoxes(m_previousBoxes);
        vyx::SetBitmapPathResolver(nullptr);
        RegisterProgramServices(nullptr);
    }

    std::shared_ptr<bench::Runner> runner = std::make_shared<bench::Runner>();

private:
    BenchFolders m_folders;
    SampleServices m_services;
    std::shared_ptr<IMessageBoxService> m_previousBoxes;
    std::shared_ptr<vyx::IModalRunner> m_previousRunner;
};

} // namespace bench

#pragma once
// CBeastglassApp: Beastglass shows, previews and prints the sheet of the one
// monster file named on its command line. Started without a file it says
// so and ends; a file that cannot be read ends it after the framework's
// message; "/p FILE" prints the sheet on the default printer and ends.

#include "platform/ui/app.h"

class CBeastglassApp : public CWinApp {
public:
    static constexpr UINT kResourceId = 128;
    static constexpr const char* kDocStrings =
        "Beastglass\n\nBeastglass\n\n\nBeastglass.Document\nBeastglass Document";
    static constexpr const char* kNoFileMessage =
        "This utility requires a monster file to be specified on the command line.";

    CBeastglassApp();
    BOOL InitInstance() override;
};

namespace viewer {
// Menu 128 and accelerator table 128 of the program.
void RegisterBeastglassResources();
} // namespace viewer

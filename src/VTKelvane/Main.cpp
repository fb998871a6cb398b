#include <iostream>

#include "KelvaneDataCore/Foundation/Helpers.h"
#include "VTKelvane/App.h"
#include "VTKelvane/CrashPath.h"

// Whatever ends the program, its exit code is 0: what went wrong is told by the console, the log or the crash report.
int main(int argc, char** argv) {
    using namespace KelvaneDataCore;

    if (const auto missing = Helpers::VerifyStruct(Helpers::BaseDir())) {
        std::cout << *missing << '\n';
        return 0;
    }
    const Arguments arguments({argv + 1, argv + argc});
    VTKelvane::InstallCrashPath(arguments);

    VTKelvane::App app(argc, argv);
    if (app.OnStartup(arguments))
        VTKelvane::App::exec();
    return 0;
}

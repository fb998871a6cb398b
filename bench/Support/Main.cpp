// The entry point of every benchmark program that does not bring its own.
#include <iostream>

#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "Support/Bench.h"

int main(int argc, char** argv) try {
    const Builders::TempFolder logs;
    KelvaneDataCore::Logging::Redirect(logs.Path());
    Bench::RunAll(argc > 1 ? argv[1] : "");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

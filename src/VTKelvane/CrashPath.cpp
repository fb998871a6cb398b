#include "VTKelvane/CrashPath.h"

#include <QException>
#include <QProcess>
#include <cstdio>
#include <mutex>

#include <cxxabi.h>

#include "KelvaneDataCore/Foundation/Logging.h"

namespace VTKelvane {
namespace {

using namespace KelvaneDataCore;

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

std::string Describe(const std::exception_ptr& error) {
    if (!error)
        return "The program was terminated without an exception.";
    try {
        std::rethrow_exception(error);
    } catch (const QUnhandledException& fromWorker) {
        return Describe(fromWorker.exception());
    } catch (const std::exception& standard) {
        return TypeName(typeid(standard)) + ": " + standard.what();
    } catch (...) {
        return TypeName(*abi::__cxa_current_exception_type());
    }
}

void StartCrashReport() {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    QProcess::startDetached(program.c_str(),
                            {"-exception", "-exceptionlogfile=" + QString(Logging::LogFile().c_str())});
}

[[noreturn]] void Crash(bool offerReport) {
    // Never unlocked: of several threads that fail together, the first speaks for all.
    static std::mutex crashing;
    crashing.lock();

    const std::string text = Describe(std::current_exception());
    Logging::Write(text);
    Logging::WriteException(text);
    if (offerReport)
        StartCrashReport();
    std::fflush(nullptr);
    std::_Exit(0);  // without destructors, which would run on whatever state the error left
}

}  // namespace

void InstallCrashPath(const Arguments& arguments) {
    if (arguments["exception"])
        std::set_terminate([] { Crash(false); });
    else
        std::set_terminate([] { Crash(true); });
}

}  // namespace VTKelvane

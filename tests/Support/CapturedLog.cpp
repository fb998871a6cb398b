/*
 * Redirects the log on construction and reads it back on demand, giving empty text when there is
 * no log file.
 */
#include "Support/CapturedLog.h"

#include "Builders/Files.h"
#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;

namespace TestSupport {

CapturedLog::CapturedLog() {
    Logging::Redirect(m_folder.Path());
}

std::string CapturedLog::Text() const {
    const std::filesystem::path file = Logging::LogFile();
    return file.empty() ? "" : Builders::ReadText(file);
}

}  // namespace TestSupport

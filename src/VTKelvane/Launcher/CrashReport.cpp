#include "VTKelvane/Launcher/CrashReport.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include "KelvaneData/QtText.h"
#include "KelvaneData/Services/Https.h"
#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace VTKelvane {
namespace {

using namespace KelvaneData;
using namespace KelvaneDataCore;

namespace fs = std::filesystem;

constexpr auto SendingFailed = "There was a problem with sending the log!";

/// Whether the file is a log in that folder, once every link on the way has been followed.
bool IsLogIn(const fs::path& folder, const fs::path& file) {
    std::error_code noFolder, noFile;
    const fs::path realFolder = fs::canonical(folder, noFolder);
    const fs::path realFile = fs::canonical(file, noFile);
    return !noFolder && !noFile && realFile.parent_path() == realFolder && realFile.extension() == ".log" &&
           fs::is_regular_file(realFile, noFile);
}

}  // namespace

CrashReport::CrashReport(const Sites& sites, const fs::path& logsFolder, fs::path logFile, QObject* parent)
    : QObject(parent),
      m_site(sites.CommunitySite),
      m_recipient(ToQString(sites.CommunityName)),
      m_logFile(std::move(logFile)),
      // Without a log the report is still offered, and fails when it is sent.
      m_logIsOurs(m_logFile.empty() || IsLogIn(logsFolder, m_logFile)),
      m_details(ToQString(Logging::ReadException())) {
    if (!m_logIsOurs)
        Logging::Write("The crash report does not send " + m_logFile.string() + ", which is not a log of Kelvane's.");
}

QString CrashReport::Description() const {
    switch (m_stage) {
        case Stage::Offered: break;
        case Stage::Sending: return "Sending report, please wait...";
        case Stage::Sent:
            return "Thank you for sending the log.\n\nPlease use this number when you write to the author:\n" +
                   m_reportNumber;
        case Stage::Failed: return SendingFailed;
    }
    return "An unhandled exception occurred\n\n"
           "Please contact the author of Kelvane.\n"
           "If there is a new version of Kelvane, please update, the error can be already fixed.\n\n" +
           Offer() + "\n\nError details:";
}

QString CrashReport::Offer() const {
    if (!m_logIsOurs)
        return "The file " + ToQString(m_logFile) + " is not one of Kelvane's logs, so it will not be sent.";
    if (!m_site.empty())
        return "Would you like to send the report file to the author?";
    return m_logFile.empty() ? "No log was written." : "The log is in " + ToQString(m_logFile);
}

QString CrashReport::SendCaption() const {
    if (m_site.empty() || !m_logIsOurs)
        return {};
    return m_stage == Stage::Offered ? "Send report" : m_stage == Stage::Failed ? "Try again" : "";
}

QString CrashReport::LeaveCaption() const {
    if (m_site.empty() || !m_logIsOurs)
        return "Close";
    return m_stage == Stage::Sending ? "" : m_stage == Stage::Sent ? "Copy number" : "Don't report";
}

void CrashReport::Send() {
    if (m_logIsOurs)
        Detach(Upload());
}

void CrashReport::CopyNumber() const {
    QGuiApplication::clipboard()->setText(m_reportNumber);
}

QCoro::Task<> CrashReport::Upload() {
    Enter(Stage::Sending);
    m_reportNumber = QString::number(QDateTime::currentMSecsSinceEpoch());
    try {
        auto request = m_network.Run([this](const std::stop_token& stop) {
            const std::string log(AsText(ReadAllBytes(m_logFile)));
            Https::PostForm(m_site + "/logs/logs.php",
                            {{"logNum", m_reportNumber.toStdString()}, {"file", log, "file"}}, stop);
        });
        co_await request;
        Enter(Stage::Sent);
    } catch (const std::exception& error) {
        Logging::WriteCaught(SendingFailed, error);
        Enter(Stage::Failed);
    }
}

void CrashReport::Enter(Stage stage) {
    m_stage = stage;
    emit changed();
}

}  // namespace VTKelvane

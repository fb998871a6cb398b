#include "VTKelvane/Launcher/CrashReport.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include "KelvaneData/QtText.h"
#include "KelvaneData/Services/Https.h"
#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/Folder.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace VTKelvane {
namespace {

using namespace KelvaneData;
using namespace KelvaneDataCore;

namespace fs = std::filesystem;

constexpr auto SendingFailed = "There was a problem with sending the log!";

/// The log, when it is one of the program's own: a file right in the logs folder, not a link, and by no other name
/// than one ending in ".log". Each check is made on what was opened, so the file read is the file checked, whatever
/// takes its name afterwards.
std::optional<File> OpenOwnLog(const fs::path& logsFolder, const fs::path& logFile) {
    try {
        const fs::path named = fs::absolute(logFile);
        const Folder logs = Folder::Open(logsFolder.parent_path()).OpenSub(logsFolder.filename());
        if (named.extension() != ".log" || !Folder::Open(named.parent_path()).IsSameAs(logs))
            throw std::runtime_error(named.string() + " is not in " + logs.Path().string() + " or is no log.");
        return File::OpenOwnIn(logs, named.filename(), File::Access::Read);
    } catch (const std::exception& error) {
        Logging::WriteCaught(
            "The crash report does not send " + logFile.string() + ", which is not a log of Kelvane's.", error);
        return std::nullopt;
    }
}

}  // namespace

CrashReport::CrashReport(const Sites& sites, fs::path logsFolder, fs::path logFile, QObject* parent)
    : QObject(parent),
      m_site(sites.CommunitySite),
      m_answerWait(sites.ReportAnswerWait),
      m_recipient(ToQString(sites.CommunityName)),
      m_logsFolder(std::move(logsFolder)),
      m_logFile(std::move(logFile)),
      // Without a log the report is still offered, and fails when it is sent.
      m_logIsOurs(m_logFile.empty() || OpenOwnLog(m_logsFolder, m_logFile)),
      m_details(ToQString(Logging::ReadException())) {}

QString CrashReport::Description() const {
    switch (m_stage) {
        case Stage::Offered: break;
        case Stage::Sending: return "Sending report, please wait...";
        case Stage::Sent:
            return "Thank you for sending the log.\n\nPlease use this number when you write to the author:\n" +
                   m_reportNumber;
        case Stage::Unanswered:
            return "The log was sent, but the site did not answer:\nthe report may well have arrived, so please do "
                   "not send it again.\n\nIf you write to the author, please use this number:\n" +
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
    if (NumberGiven())
        return "Copy number";
    return m_stage == Stage::Sending ? "" : "Don't report";
}

void CrashReport::Send() {
    if (!m_logIsOurs)
        return;
    // Checked again, since the file may have been replaced since the panel opened; what is sent is what was checked.
    std::optional<File> log;
    if (!m_logFile.empty()) {
        log = OpenOwnLog(m_logsFolder, m_logFile);
        m_logIsOurs = log.has_value();
    }
    if (m_logIsOurs)
        Detach(Upload(std::move(log)));
    else
        emit changed();
}

void CrashReport::CopyNumber() const {
    QGuiApplication::clipboard()->setText(m_reportNumber);
}

QCoro::Task<> CrashReport::Upload(std::optional<File> log) {
    Enter(Stage::Sending);
    m_reportNumber = QString::number(QDateTime::currentMSecsSinceEpoch());
    try {
        auto request = m_network.Run([this, &log](const std::stop_token& stop) {
            if (!log)
                throw std::runtime_error("No log was named.");
            const std::string bytes(AsText(log->Read(0, log->Size())));
            Https::PostForm(m_site + "/logs/logs.php",
                            {{"logNum", m_reportNumber.toStdString()}, {"file", bytes, "file"}}, m_answerWait, stop);
        });
        co_await request;
        Enter(Stage::Sent);
    } catch (const Https::FormUnanswered& error) {
        Logging::WriteCaught("The report " + m_reportNumber.toStdString() + " may have arrived.", error);
        Enter(Stage::Unanswered);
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

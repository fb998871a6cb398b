/*
 * Compares the version of this build with the one that the download site serves, and turns the
 * answer into a button state or a notice. Both checks await the same comparison on the network
 * worker; Updater keeps the outcome in members and emits changed, while UpdaterStaticFind hands
 * back a text.
 */
#include "KelvaneData/Services/UpdateCheck.h"

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Services/Https.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

const QString CheckByHand = "Can't check new version, please do it manually.";

}  // namespace

QCoro::Task<> UpdateCheck::Updater() {
    Logging::Write("Checking for new updates...");
    try {
        auto check = IsAnotherVersionOut();
        const bool anotherVersion = co_await check;
        // Or-ed in, so a button that was shown once stays, even if a later check finds no
        // difference.
        m_buttonShown |= anotherVersion;
    } catch (const std::exception& error) {
        Logging::WriteCaught("", error);
        m_updateNote = QString("\n\n\n\n[size=2][color=red]%1 Look to [/color][url=%2]%2[/url][/size]")
                           .arg(CheckByHand, ToQString(m_downloadSite + "/all/kelvane/"));
        m_buttonShown = true;
    }
    emit changed();
    Logging::Write("Checking for new updates done.");
}

QCoro::Task<QString> UpdateCheck::UpdaterStaticFind() {
    Logging::Write("STATIC - Checking for new updates...");
    QString notice;
    try {
        auto check = IsAnotherVersionOut();
        const bool anotherVersion = co_await check;
        if (anotherVersion)
            notice = Languages::FindString(TextId::NewVersionAvailable).value_or("New version available") + '!';
    } catch (const std::exception& error) {
        Logging::WriteCaught("STATIC - Error occured during searching for new version.", error);
        notice = Languages::FindString(TextId::UpdateCheckFailed).value_or(CheckByHand);
    }
    Logging::Write("STATIC - Checking for new updates done.");
    co_return notice;
}

QCoro::Task<bool> UpdateCheck::IsAnotherVersionOut() {
    // The closure carries its own copy of the site and does not read the member while it runs. An
    // empty site ends the condition before the request, with false. Only equality is tested, so an
    // older version on the site counts as another one too.
    return m_network.Run([site = m_downloadSite](const std::stop_token& stop) {
        // Whatever is longer than the version is another version, so no more than one byte beyond it is waited for.
        return !site.empty() && Https::Get(site + "/uota4/kvlast", BuildVersion.size() + 1, stop) != BuildVersion;
    });
}

}  // namespace KelvaneData

/*
 * Turns bracket markup into the HTML page a view shows, and decides what a clicked link does.
 * Markup is formatted, its pictures are copied to disk, and the result is wrapped in a style sheet
 * and stored, with a signal when it changed. A click ends in a signal, in the picture viewer or in
 * the log.
 */
#include "KelvaneData/Description/DescriptionPane.h"

#include "KelvaneData/QtText.h"
#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

/// Any other kind of address could make the desktop open or run something on this machine.
bool IsWebOrMail(const QUrl& url) {
    // QUrl keeps schemes in lower case, so an address typed with "HTTP:" passes as well.
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https" || url.scheme() == "mailto");
}

}  // namespace

// `m_processor` and `m_pictures` are built from `m_style`, which must stay declared before them:
// members are initialised in declaration order.
DescriptionPane::DescriptionPane(GameType type, ThemeColors colors, const std::filesystem::path& tempFolder,
                                 const std::filesystem::path& baseDir, const PackageSecrets& secrets)
    : m_profile(GameProfile::Of(type)),
      m_colors(std::move(colors)),
      m_style(DescriptionStyle::Of(type)),
      m_processor(m_style.RedColor),
      m_pictures(tempFolder, m_style.PictureFrame, baseDir, secrets) {}

QString DescriptionPane::Render(const QString& markup, const PackageLoadData* source, const QString& prefix) {
    // Filled-in values still pass through the markup rules, while `prefix` joins after them, so
    // its tags survive, yet early enough for its picture placeholders to be resolved.
    return m_pictures.Resolve(prefix + m_processor.Format(FillPlaceholders(markup)), source).remove('\n');
}

void DescriptionPane::DescriptionAreaStyle(const QString& html) {
    SetHtml(R"(<html><head><style type="text/css">)" + FillPlaceholders(m_style.DescriptionCss) +
            "</style></head><body>" + html + "</body></html>");
}

void DescriptionPane::ParseDescription(const QString& markup) {
    DescriptionAreaStyle(Render(markup));
}

void DescriptionPane::Clear() {
    SetHtml({});
}

void DescriptionPane::OnLinkClicked(const QString& link, bool isHeaderPicture) {
    if (link.isEmpty())
        return;
    if (isHeaderPicture)
        ShowHeaderPictureViewer(link);
    else if (link.startsWith("select_deps"))
        emit dependencyLinkClicked(link);
    else if (const QUrl url(link.trimmed()); IsWebOrMail(url))
        emit externalLinkClicked(url);
    else
        Logging::Write("Link " + link.toStdString() + " is no web or mail address and was not opened.");
}

void DescriptionPane::HideViewer() {
    m_viewerPicture.clear();
    emit viewerPictureChanged();
}

QString DescriptionPane::PictureFolder() const {
    return ToQString(m_pictures.Folder());
}

QString DescriptionPane::FillPlaceholders(QString text) const {
    // `replace` changes `text` itself, so a later step also sees placeholders that an earlier
    // value brought in.
    return text.replace("::modified:files::", ToQString(m_profile.PackagesFolder()))
        .replace("::settings:file::", ToQString(m_profile.SettingsSection()))
        .replace("::saves:file::", ToQString(m_profile.SavesArchiveName()))
        .replace("::game:exe::", ToQString(m_profile.ExeName))
        .replace("::kv:exe::", "MarodaKelvane")
        .replace("::main:color::", m_colors.MainColor)
        .replace("::header:color::", m_colors.HeaderColor)
        .replace("::text:color::", m_colors.TextColor)
        .replace("::red:color::", m_style.RedColor);
}

void DescriptionPane::SetHtml(const QString& html) {
    // The new text is stored before the signal goes out, so a listener reads it; setting equal
    // text again is silent.
    if (std::exchange(m_html, html) != html)
        emit htmlChanged();
}

void DescriptionPane::ShowHeaderPictureViewer(const QString& path) {
    if (!m_pictures.Holds(ToPath(path))) {
        Logging::Write("Picture " + path.toStdString() + " was not found!");
        return;
    }
    m_viewerPicture = QUrl::fromLocalFile(path);
    emit viewerPictureChanged();
}

}  // namespace KelvaneData

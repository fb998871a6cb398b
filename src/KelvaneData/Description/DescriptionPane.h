#pragma once

#include <QObject>
#include <QUrl>

#include "KelvaneData/Description/BbCodeProcessor.h"
#include "KelvaneData/Description/DescriptionPictures.h"
#include "KelvaneData/Description/DescriptionStyle.h"

namespace KelvaneData {

/// What the description view and the picture viewer show, and what their links do.
class DescriptionPane : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString html READ Html NOTIFY htmlChanged)
    /// The view reads pictures from this folder and from nowhere else.
    Q_PROPERTY(QString pictureFolder READ PictureFolder CONSTANT)
    /// Empty while the viewer is hidden.
    Q_PROPERTY(QUrl viewerPicture READ ViewerPicture NOTIFY viewerPictureChanged)

public:
    /// `secrets` must outlive this object.
    DescriptionPane(KelvaneDataCore::GameType type, ThemeColors colors, const std::filesystem::path& tempFolder,
                    const std::filesystem::path& baseDir, const KelvaneDataCore::PackageSecrets& secrets);

    /// The HTML for `markup`, behind `prefix`, which is HTML already. Pictures come from the package `source`; one that
    /// cannot be read is thrown. This alone may be called from any thread.
    QString Render(const QString& markup, const KelvaneDataCore::PackageLoadData* source = nullptr,
                   const QString& prefix = {});

    /// Shows HTML with the edition's style sheet.
    void DescriptionAreaStyle(const QString& html);
    /// Renders and shows one of the program's own texts.
    void ParseDescription(const QString& markup);
    void Clear();

    Q_INVOKABLE void OnLinkClicked(const QString& link, bool isHeaderPicture);
    Q_INVOKABLE void HideViewer();

    const ThemeColors& Colors() const { return m_colors; }
    const QString& RedColor() const { return m_style.RedColor; }
    QString Html() const { return m_html; }
    QString PictureFolder() const;
    QUrl ViewerPicture() const { return m_viewerPicture; }

signals:
    void htmlChanged();
    void viewerPictureChanged();
    /// `link` begins with "select_deps".
    void dependencyLinkClicked(const QString& link);
    /// A web or mail address, for the desktop's handler.
    void externalLinkClicked(const QUrl& url);

private:
    QString FillPlaceholders(QString text) const;
    void SetHtml(const QString& html);
    void ShowHeaderPictureViewer(const QString& path);

    const KelvaneDataCore::GameProfile& m_profile;
    const ThemeColors m_colors;
    const DescriptionStyle m_style;
    const BbCodeProcessor m_processor;
    DescriptionPictures m_pictures;
    QString m_html;
    QUrl m_viewerPicture;
};

}  // namespace KelvaneData

#pragma once

#include <map>

#include "UILibrary/Animation/Clock.h"
#include "UILibrary/Drawing/Picture.h"

namespace UILibrary {

/// A picture that steps through a sequence of files, over and over, while it is shown.
class FlipBook : public UILibrary::Picture {
    Q_OBJECT
    QML_ELEMENT
    /// Milliseconds per cycle.
    Q_PROPERTY(int duration MEMBER m_duration NOTIFY timingChanged)
    /// Milliseconds between the pictures of one run.
    Q_PROPERTY(int interval MEMBER m_interval NOTIFY timingChanged)
    Q_PROPERTY(QUrl folder MEMBER m_folder NOTIFY timingChanged)
    /// Runs of pictures by the millisecond at which they start: a file name or a list of them, where
    /// "spark_{08..11}.png" stands for four. A picture stays until the next; before the first, nothing shows.
    Q_PROPERTY(QVariantMap shots MEMBER m_shots NOTIFY timingChanged)

public:
    explicit FlipBook(QQuickItem* parent = nullptr);

signals:
    void timingChanged();

protected:
    void componentComplete() override;

private:
    void Restart();
    void Tick(int elapsed);

    int m_duration = 1000;
    int m_interval = 40;
    QUrl m_folder;
    QVariantMap m_shots;
    std::map<int, QUrl> m_pictures;
    Clock m_clock;
};

}  // namespace UILibrary

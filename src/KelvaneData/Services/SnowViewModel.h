#pragma once

#include <QDate>
#include <QTimer>
#include <optional>

#include "KelvaneData/Services/SnowField.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

/// The snow that falls over the window in the last days of December.
class SnowViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool snowing READ IsSnowing NOTIFY snowingChanged)
    /// The window sets this while it is inactive or shows a loading dialog.
    Q_PROPERTY(bool paused READ IsPaused WRITE SetPaused NOTIFY pausedChanged)

public:
    /// How many flakes fall on that day. `snowEE` is the setting: 0 for none ever, 3000 for snow on every day.
    static int FlakesOn(QDate day, int snowEE);

    explicit SnowViewModel(KelvaneDataCore::GameType type);

    /// Starts the snow when the day calls for it.
    void EasterEggSnow(int snowEE, QDate today);

    bool IsSnowing() const { return m_field.has_value(); }
    /// As SnowField::Bitmap; empty while it does not snow.
    std::span<const std::uint32_t> Bitmap() const;
    /// As SnowField::Changed and ForgetChanges; only while it snows.
    const SnowField::Changes& Changed() const { return m_field->Changed(); }
    void ForgetChanges() { m_field->ForgetChanges(); }

    bool IsPaused() const { return m_paused; }
    void SetPaused(bool paused);

    /// Cleared while what the snow settles on is hidden (SnowField::SetLedgesShown).
    void SetLedgesShown(bool shown);

signals:
    void snowingChanged();
    void pausedChanged();
    void bitmapChanged();

private:
    void UpdateStepTimer();

    KelvaneDataCore::GameType m_type;
    std::optional<SnowField> m_field;
    bool m_paused = false;
    bool m_ledgesShown = true;
    QTimer m_stepTimer;
    QTimer m_sweepTimer;
};

}  // namespace KelvaneData

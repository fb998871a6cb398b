#include "KelvaneData/Services/SnowViewModel.h"

#include <array>
#include <map>

using namespace KelvaneDataCore;
using namespace std::chrono_literals;

namespace KelvaneData {
namespace {

constexpr int EveryDay = 3000;
constexpr int FirstSnowDay = 20;
constexpr std::array DecemberFlakes{1000, 1000, 2000, 3000, 3000, 3000, 3000, 2000, 1000, 2000, 3000, 3000};
// The snow steps every 10 ms and is shown after every fifth step, 20 frames a second: the fastest flakes fall five rows
// a frame, which still reads as a smooth fall, and each frame has the whole window drawn again. The steps of a frame
// run in one go, which gives the same pixels as one at a time for a fifth of the wake-ups.
constexpr auto Step = 10ms;
constexpr int StepsPerFrame = 5;

/// Each edition's layout has edges of its own for the snow to lie on: the top of its search box, and in VTSM that of
/// its bottom bar.
const std::map<GameType, std::vector<SnowField::Line>> Ledges = {
    {GameType::VT2, {{0.194, 0.104, 140, 1}}}, {GameType::VT3, {{0.194, 0.1, 140, 1}}},
    {GameType::VT4, {{0.194, 0.104, 140, 1}}}, {GameType::VTOK, {{0.196, 0.108, 142, 1}}},
    {GameType::VT5, {{0.194, 0.104, 140, 1}}}, {GameType::VTSM, {{0.196, 0.104, 140, 1}, {0, 0.95, 800, 2, true}}},
    {GameType::VT6, {{0.19, 0.125, 140, 1}}},
};

}  // namespace

int SnowViewModel::FlakesOn(QDate day, int snowEE) {
    if (snowEE == EveryDay)
        return EveryDay;
    if (snowEE == 0 || day.month() != 12 || day.day() < FirstSnowDay)
        return 0;
    return DecemberFlakes[day.day() - FirstSnowDay];
}

SnowViewModel::SnowViewModel(GameType type) : m_type(type) {
    m_stepTimer.setTimerType(Qt::PreciseTimer);
    m_stepTimer.callOnTimeout([this] {
        for (int step = 0; step < StepsPerFrame; ++step)
            m_field->MoveFlakes();
        emit bitmapChanged();
    });
    m_sweepTimer.callOnTimeout([this] { m_field->ClearFlakes(); });
}

void SnowViewModel::EasterEggSnow(int snowEE, QDate today) {
    const int flakes = FlakesOn(today, snowEE);
    if (flakes == 0)
        return;
    m_field.emplace(flakes, Ledges.at(m_type));
    m_field->SetLedgesShown(m_ledgesShown);
    m_sweepTimer.start(2min);
    UpdateStepTimer();
    emit snowingChanged();
}

std::span<const std::uint32_t> SnowViewModel::Bitmap() const {
    return m_field ? m_field->Bitmap() : std::span<const std::uint32_t>();
}

void SnowViewModel::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) == paused)
        return;
    UpdateStepTimer();
    emit pausedChanged();
}

void SnowViewModel::SetLedgesShown(bool shown) {
    if (std::exchange(m_ledgesShown, shown) == shown)
        return;
    if (m_field) {
        m_field->SetLedgesShown(shown);
        emit bitmapChanged();
    }
}

void SnowViewModel::UpdateStepTimer() {
    if (m_field && !m_paused)
        m_stepTimer.start(Step * StepsPerFrame);
    else
        m_stepTimer.stop();
}

}  // namespace KelvaneData

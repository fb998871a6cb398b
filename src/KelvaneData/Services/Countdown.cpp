/*
 * Counts down once a second from the moment the right numbers are entered, and signals when time
 * is up. The optional number of seconds is the whole state: empty means never started, and the
 * text and the window's position both follow from it.
 */
#include "KelvaneData/Services/Countdown.h"

#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"

using namespace std::chrono_literals;

namespace KelvaneData {
namespace {

// 108 minutes and 30 seconds. As seconds are hidden at first, the text stays at "108 00" for the
// first half minute.
constexpr int FullTime = 6510;
constexpr int SecondsShownBelow = 240;
constexpr int OnTopBelow = 60;
// Zero stays on show for a few seconds before ranOut.
constexpr int End = -5;

}  // namespace

Countdown::Countdown(Dialogs& dialogs, Activity& activity) : m_dialogs(dialogs), m_activity(activity) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout(this, &Countdown::EasterEggLost_Tick);
}

QCoro::Task<> Countdown::EasterEggLost(QString searchText) {
    if (searchText != "4 8 15 16 23 42")
        co_return;
    // Only the first entry shows the message and starts the timer; later ones just refill the
    // seconds.
    if (!m_secondsLeft) {
        if (m_activity.IsBusy())
            co_return;
        const Activity::Scope busy(m_activity);
        auto found = m_dialogs.Message("Easter Egg",
                                       "You found an easter egg. So, you want to save the world? OK then, put here the "
                                       "numbers every 108 minutes.\nGood luck.");
        co_await found;
        m_timer.start(1s);
    }
    m_secondsLeft = FullTime;
    emit changed();
    emit numbersAccepted();
}

void Countdown::EasterEggLost_Tick() {
    if (m_secondsLeft == End) {
        m_timer.stop();
        emit ranOut();
    } else if (m_secondsLeft) {
        --*m_secondsLeft;
        emit changed();
    }
}

QString Countdown::Text() const {
    if (!m_secondsLeft)
        return {};
    // Without the floor, -5 would be shown with a negative seconds part.
    const int left = std::max(*m_secondsLeft, 0);
    // 240 gives "004 00", and 239 gives "003 59".
    return QString::asprintf("%03d %02d", left / 60, left < SecondsShownBelow ? left % 60 : 0);
}

bool Countdown::StaysOnTop() const {
    return m_secondsLeft && *m_secondsLeft < OnTopBelow;
}

}  // namespace KelvaneData

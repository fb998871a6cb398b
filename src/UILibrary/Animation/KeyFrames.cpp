/*
 * Computes a value from the clock's time and lays it over the target property, withdrawing it when
 * the animation ceases to apply. FollowCondition starts and stops the clock. Tick and Beat both
 * lead to Show, which turns time into progress, progress into a place between two cues, and that
 * into a blended value. With an interval set, m_shownTime holds the last step shown, so that the
 * two don't show one step twice.
 */
#include "UILibrary/Animation/KeyFrames.h"

#include <QEasingCurve>
#include <QQuickItem>
#include <cmath>
#include <numbers>
#include <utility>

#include "UILibrary/Animation/AnimatedProperty.h"
#include "UILibrary/Animation/Blend.h"

namespace UILibrary {

KeyFrames::KeyFrames(QObject* parent) : QObject(parent), m_clock([this](int elapsed) { Tick(elapsed); }) {}

void KeyFrames::setTarget(const QQmlProperty& property) {
    m_target = property;
}

void KeyFrames::componentComplete() {
    if (!m_target.isValid())
        return;
    m_property = AnimatedProperty::For(m_target);
    m_item = OwningItem();
    if (m_item)
        connect(m_item, &QQuickItem::visibleChanged, this, &KeyFrames::FollowCondition);
    // Connected only now, so changes made while the object is being created cause no start; the
    // call below takes up the state they left.
    connect(this, &KeyFrames::whenChanged, this, &KeyFrames::FollowCondition);
    FollowCondition();
}

/// The item that has to be shown for the animation to run. The target may be a transform or an attached object.
QQuickItem* KeyFrames::OwningItem() const {
    for (QObject* owner = m_target.object(); owner; owner = owner->parent()) {
        // An animation of "visible" follows the parent instead: hiding its own item would
        // otherwise end it.
        if (auto* item = qobject_cast<QQuickItem*>(owner))
            return m_target.name() == "visible" ? item->parentItem() : item;
    }
    return nullptr;
}

void KeyFrames::FollowCondition() {
    const bool applies = m_when && (!m_item || m_item->isVisible());
    // The exchange lets only real changes through. After the last cycle m_applies stays true, so
    // the animation doesn't replay until the condition has failed once.
    if (!m_property || std::exchange(m_applies, applies) == applies)
        return;
    if (applies) {
        m_shownTime = -1;
        m_clock.start();
    } else {
        m_clock.stop();
        m_property->Withdraw(this);
    }
}

void KeyFrames::SetPace(Pace* pace) {
    if (m_pace == pace)
        return;
    if (m_pace)
        disconnect(m_pace, nullptr, this, nullptr);
    m_pace = pace;
    if (m_pace)
        connect(m_pace, &Pace::beat, this, &KeyFrames::Beat);
    emit changed();
}

int KeyFrames::TimeAt(int elapsed) const {
    const int time = elapsed - m_delay;
    // Rounds down to a whole step counted from the end of the delay: with a delay of 100 and an
    // interval of 250, an elapsed 730 gives 630, then 500.
    return m_interval > 0 && time > 0 ? time - time % m_interval : time;
}

void KeyFrames::Tick(int elapsed) {
    const int time = TimeAt(elapsed);
    if (time < 0 || !m_property)
        return;
    if (m_interval > 0) {
        // Frames drawn anyway take the steps after the first while they come, but for the end.
        const bool paced = m_pace && m_pace->IsRunning() && m_shownTime >= 0 && !EndsAt(time);
        // While paced, the exchange is not reached, so m_shownTime stays old and the next Beat
        // still finds the step due.
        if (paced || std::exchange(m_shownTime, time) == time)
            return;
    }
    Show(time);
}

void KeyFrames::Beat() {
    // A negative m_shownTime means that the first step is still to come, and that one belongs to
    // Tick.
    if (!m_applies || !m_property || m_interval <= 0 || m_shownTime < 0 || !m_pace->IsRunning())
        return;
    // The clock's time is that of its last tick, at most a frame of the display ago: a step is a beat late at worst.
    const int time = TimeAt(m_clock.currentTime());
    if (time >= 0 && std::exchange(m_shownTime, time) != time)
        Show(time);
}

void KeyFrames::Show(int time) {
    const bool ended = EndsAt(time);
    if (ended)
        m_clock.stop();
    if (!ended)
        m_property->Overlay(this, ValueAt(ProgressAt(time)));
    else if (m_hold)
        m_property->Overlay(this, ValueAt(m_alternate && m_loops % 2 == 0 ? 0 : 1));
    else
        m_property->Withdraw(this);
}

double KeyFrames::ProgressAt(int time) const {
    const int duration = std::max(m_duration, 1);
    // With a duration of 400, time 500 gives 0.25, or 0.75 when alternating, since cycle 1 runs
    // backwards.
    double progress = static_cast<double>(time % duration) / duration;
    if (m_alternate && time / duration % 2 == 1)
        progress = 1 - progress;
    switch (m_easing) {
        case SineInOut: return QEasingCurve(QEasingCurve::InOutSine).valueForProgress(progress);
        case Seesaw: return 0.5 - 0.25 * std::sin(2 * std::numbers::pi * progress);
        case Linear: break;
    }
    return progress;
}

std::map<double, QVariant> KeyFrames::Cues() const {
    std::map<double, QVariant> cues{{0, m_from.isValid() ? m_from : m_property->OwnValue()},
                                    {1, m_to.isValid() ? m_to : m_property->OwnValue()}};
    // Written after from and to, so a cue of 0 or 100 in the table replaces them. The map also
    // puts the cues in numeric order, where the text keys have "100" before "40".
    for (const auto& [percent, value] : m_frames.asKeyValueRange())
        cues[percent.toDouble() / 100] = value;
    return cues;
}

QVariant KeyFrames::ValueAt(double progress) const {
    const std::map<double, QVariant> cues = Cues();
    const auto next = cues.upper_bound(progress);
    // Cue 0 is present and progress is not below it, so there is a cue before next. With cues 0.4
    // and 1, progress 0.7 is halfway between them.
    const auto last = std::prev(next);
    if (next == cues.end())
        return last->second;
    return Blend(last->second, next->second, (progress - last->first) / (next->first - last->first));
}

}  // namespace UILibrary

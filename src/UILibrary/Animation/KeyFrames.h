#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQmlProperty>
#include <QQmlPropertyValueSource>
#include <map>

#include <QtQml/qqmlregistration.h>

#include "UILibrary/Animation/Clock.h"
#include "UILibrary/Animation/Pace.h"

class QQuickItem;

namespace UILibrary {

class AnimatedProperty;

/// Animates a property through a table of cues while a condition holds and the item is shown:
///
///     KeyFrames on opacity { when: row.hovered; duration: 400; frames: ({40: 0.5, 100: 0}) }
///
/// It plays from the start each time it begins to apply, and leaves nothing behind when it ceases to.
class KeyFrames : public QObject, public QQmlPropertyValueSource, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlPropertyValueSource QQmlParserStatus)
    Q_PROPERTY(bool when MEMBER m_when NOTIFY whenChanged)
    /// Milliseconds before the first cycle, during which the property is left alone.
    Q_PROPERTY(int delay MEMBER m_delay NOTIFY changed)
    /// Milliseconds per cycle.
    Q_PROPERTY(int duration MEMBER m_duration NOTIFY changed)
    /// Milliseconds from one value shown to the next, for a change so slow that a value each frame would only cost
    /// the drawing of the frame. 0 shows one each frame.
    Q_PROPERTY(int interval MEMBER m_interval NOTIFY changed)
    /// Frames drawn anyway: while they come, the steps of an `interval` after the first are taken in them alone.
    Q_PROPERTY(UILibrary::Pace* pace READ GetPace WRITE SetPace NOTIFY changed)
    Q_PROPERTY(int loops MEMBER m_loops NOTIFY changed)
    /// Every second cycle runs backwards.
    Q_PROPERTY(bool alternate MEMBER m_alternate NOTIFY changed)
    /// The last value stays after the last cycle.
    Q_PROPERTY(bool hold MEMBER m_hold NOTIFY changed)
    /// Applies to the whole cycle, not to each pair of cues.
    Q_PROPERTY(Easing easing MEMBER m_easing NOTIFY changed)
    /// Values by cue, in percent of the cycle. Without a cue 0 or 100, that end is the property's own value.
    Q_PROPERTY(QVariantMap frames MEMBER m_frames NOTIFY changed)
    /// Short for the cues 0 and 100.
    Q_PROPERTY(QVariant from MEMBER m_from NOTIFY changed)
    Q_PROPERTY(QVariant to MEMBER m_to NOTIFY changed)

public:
    enum Loops { Infinite = -1 };
    Q_ENUM(Loops)
    /// `Seesaw` swings the progress from the middle of the table to its first quarter, back, to its third quarter
    /// and back once per cycle: the cues of the first half play forth and back, then those of the second half.
    enum Easing { Linear, SineInOut, Seesaw };
    Q_ENUM(Easing)

    explicit KeyFrames(QObject* parent = nullptr);

    void setTarget(const QQmlProperty& property) override;
    void classBegin() override {}
    void componentComplete() override;

    Pace* GetPace() const { return m_pace; }
    void SetPace(Pace* pace);

signals:
    void whenChanged();
    void changed();

private:
    QQuickItem* OwningItem() const;
    void FollowCondition();
    void Tick(int elapsed);
    /// Takes the step due, if any, in a frame of the pace.
    void Beat();
    /// The time of the value to show, at `elapsed` on the clock; negative while the delay lasts.
    int TimeAt(int elapsed) const;
    bool EndsAt(int time) const { return m_loops != Infinite && time >= m_loops * m_duration; }
    void Show(int time);
    double ProgressAt(int time) const;
    std::map<double, QVariant> Cues() const;
    QVariant ValueAt(double progress) const;

    bool m_when = true;
    int m_delay = 0;
    int m_duration = 1;
    int m_interval = 0;
    int m_loops = 1;
    bool m_alternate = false;
    bool m_hold = false;
    Easing m_easing = Linear;
    QVariantMap m_frames;
    QVariant m_from;
    QVariant m_to;
    QPointer<Pace> m_pace;

    QQmlProperty m_target;
    QPointer<AnimatedProperty> m_property;
    QPointer<QQuickItem> m_item;
    bool m_applies = false;
    int m_shownTime = -1;
    Clock m_clock;
};

}  // namespace UILibrary

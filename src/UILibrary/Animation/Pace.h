#pragma once

#include <QObject>

#include <QtQml/qqmlregistration.h>

namespace UILibrary {

/// Frames that a window draws anyway, such as those of falling snow. A slow animation that steps (see
/// KeyFrames.interval) takes its steps in them while they come: drawn on the processor, each frame costs most of the
/// window again, and a step between two of them would cost a frame of its own.
class Pace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the frames come.
    Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)

public:
    using QObject::QObject;

    bool IsRunning() const { return m_running; }
    void SetRunning(bool running) {
        if (m_running != running) {
            m_running = running;
            emit runningChanged();
        }
    }

    /// To be called as each frame is set up, before it is drawn: what changes meanwhile shows in it.
    Q_INVOKABLE void Beat() { emit beat(); }

signals:
    void runningChanged();
    void beat();

private:
    bool m_running = false;
};

}  // namespace UILibrary

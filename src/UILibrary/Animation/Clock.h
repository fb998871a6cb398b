#pragma once

#include <QAbstractAnimation>
#include <functional>

namespace UILibrary {

/// Reports the time since its start once per drawn frame, until it is stopped.
class Clock : public QAbstractAnimation {
public:
    explicit Clock(std::function<void(int milliseconds)> tick) : m_tick(std::move(tick)) {}

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int milliseconds) override { m_tick(milliseconds); }

private:
    std::function<void(int)> m_tick;
};

}  // namespace UILibrary

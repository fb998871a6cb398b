#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Driver/Desktop.h"

namespace Driver {

/// A frame as the screen showed it, from the time the grabbing began: the mean grey of each square of `Tile` pixels,
/// and, where the frames are to be looked at, the frame itself at half its size or a part of it at its full size.
struct Frame {
    qint64 Time = 0;
    QImage Squares;
    QImage Shown;
};

constexpr int Tile = 25;

QImage Squares(const QImage& window);

/// Grabs the window's frames from the screen, as often as it can, on a thread of its own.
class FrameGrabber {
public:
    FrameGrabber(const Desktop& desktop, QRect window, bool keepShown);
    /// Keeps of each frame the part `kept`, in the window's pixels, at its full size.
    FrameGrabber(const Desktop& desktop, QRect window, QRect kept);
    ~FrameGrabber() { Stop(); }

    /// Milliseconds since the grabbing began, as the frames' times are.
    qint64 Elapsed() const { return m_clock.elapsed(); }

    std::size_t Count() {
        const std::scoped_lock lock(m_mutex);
        return m_frames.size();
    }

    std::vector<Frame> Stop();

private:
    FrameGrabber(const Desktop& desktop, QRect window, std::function<QImage(const QImage&)> shown);

    static QElapsedTimer Started() {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }

    const QElapsedTimer m_clock = Started();
    std::atomic<bool> m_stop = false;
    std::mutex m_mutex;
    std::vector<Frame> m_frames;
    std::thread m_grabbing;
};

/// How far a frame has gone from `from` towards `to`: the share of the squares that differ between those two in which
/// it has come a fifth of the way or more. Squares that differ by no more than falling snow does are left out.
double WayGone(const QImage& from, const QImage& shown, const QImage& to);

/// How soon the screen showed what a key did to the window, in milliseconds from the moment the key began to be sent.
struct SeenChange {
    /// To the first frame that had gone a good part of the way from the window as it was to the window as it ended
    /// up, or -1 when none had.
    qint64 Seen = -1;
    /// To the frame grabbed before that one, which had not: the change began to show between the two. Less than
    /// nothing when that frame came before the press.
    qint64 NotYet = -1;
    /// How long sending the key took: the X server had the press at some time in it, so the figures above may be as
    /// much too long.
    qint64 Sending = 0;
    /// The longest time between two frames grabbed from just before the press until the change was seen: how finely
    /// the grabbing tells the time.
    qint64 LongestStep = 0;
};

/// Presses the key, as xdotool names it, to whichever window has the keyboard, as the player types it, and grabs the
/// window's frames from a moment before the press until `until` after it, when the window is taken to show how the key
/// has left it.
SeenChange WatchKey(const Desktop& desktop, QRect window, const QString& key, std::chrono::milliseconds until);

}  // namespace Driver

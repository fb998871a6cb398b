#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "Driver/Desktop.h"

namespace TestSupport {

/// A frame as the screen showed it, from the time the grabbing began: the mean grey of each square of `Tile` pixels,
/// and, where the frames are to be looked at, the frame itself at half its size.
struct Frame {
    qint64 Time = 0;
    QImage Squares;
    QImage Shown;
};

constexpr int Tile = 25;

inline QImage Squares(const QImage& window) {
    QImage squares(window.width() / Tile, window.height() / Tile, QImage::Format_Grayscale8);
    for (int row = 0; row < squares.height(); ++row) {
        for (int column = 0; column < squares.width(); ++column) {
            int sum = 0;
            for (int y = row * Tile; y < (row + 1) * Tile; ++y) {
                const uchar* pixel = window.constScanLine(y) + 3 * column * Tile;
                for (int x = 0; x < Tile; ++x, pixel += 3)
                    sum += qGray(pixel[0], pixel[1], pixel[2]);
            }
            squares.scanLine(row)[column] = static_cast<uchar>(sum / (Tile * Tile));
        }
    }
    return squares;
}

/// Grabs the window's frames from the screen, as often as it can, on a thread of its own.
class FrameGrabber {
public:
    FrameGrabber(const Driver::Desktop& desktop, QRect window, bool keepShown)
        : m_grabbing([this, &desktop, window, keepShown] {
              while (!m_stop) {
                  const QImage shot = desktop.Grab(window);
                  Frame frame{m_clock.elapsed(), Squares(shot),
                              keepShown ? shot.scaled(shot.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                        : QImage()};
                  const std::scoped_lock lock(m_mutex);
                  m_frames.push_back(std::move(frame));
              }
          }) {}
    ~FrameGrabber() { Stop(); }

    /// Milliseconds since the grabbing began, as the frames' times are.
    qint64 Elapsed() const { return m_clock.elapsed(); }

    std::vector<Frame> Stop() {
        m_stop = true;
        if (m_grabbing.joinable())
            m_grabbing.join();
        const std::scoped_lock lock(m_mutex);
        return std::move(m_frames);
    }

private:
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

}  // namespace TestSupport

/*
 * Films a window from a background thread and measures how soon a key press shows. Each shot is
 * reduced to a small grid of grey averages, which WatchKey compares by means of WayGone. The
 * constructors differ in the picture they keep beside that grid. Grabbing begins on construction,
 * and Stop ends the thread before it hands over the frames.
 */
#include "Driver/FrameGrabber.h"

#include <QProcess>
#include <algorithm>

namespace Driver {

using namespace std::chrono_literals;

// Expects three bytes per pixel, as Desktop::Grab delivers. Integer division drops an incomplete
// tile at the right or bottom edge.
QImage Squares(const QImage& window) {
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

FrameGrabber::FrameGrabber(const Desktop& desktop, QRect window, bool keepShown)
    : FrameGrabber(desktop, window, [keepShown](const QImage& shot) {
          return keepShown ? shot.scaled(shot.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation) : QImage();
      }) {}

FrameGrabber::FrameGrabber(const Desktop& desktop, QRect window, QRect kept)
    : FrameGrabber(desktop, window, [kept](const QImage& shot) { return shot.copy(kept); }) {}

// The thread holds a reference to the desktop, which must stay alive until grabbing has stopped.
FrameGrabber::FrameGrabber(const Desktop& desktop, QRect window, std::function<QImage(const QImage&)> shown)
    : m_grabbing([this, &desktop, window, shown = std::move(shown)] {
          while (!m_stop) {
              const QImage shot = desktop.Grab(window);
              // The time is read after the grab, so the picture is at least as old as its stamp.
              // The lock comes only after the slow work and guards just the append.
              Frame frame{m_clock.elapsed(), Squares(shot), shown(shot)};
              const std::scoped_lock lock(m_mutex);
              m_frames.push_back(std::move(frame));
          }
      }) {}

std::vector<Frame> FrameGrabber::Stop() {
    m_stop = true;
    if (m_grabbing.joinable())
        m_grabbing.join();
    const std::scoped_lock lock(m_mutex);
    return std::move(m_frames);
}

// Gives the share of changing squares that have covered at least a fifth of their way. For a
// square going from 100 to 150, 110 counts since 10 * 5 >= 50, but 109 does not. The result is 0
// when nothing changes. All three images need the same size and one byte per pixel.
double WayGone(const QImage& from, const QImage& shown, const QImage& to) {
    int changing = 0;
    int begun = 0;
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            const int change = std::abs(to.constScanLine(y)[x] - from.constScanLine(y)[x]);
            if (change <= 12)
                continue;  // no more than flakes
            ++changing;
            begun += std::abs(shown.constScanLine(y)[x] - from.constScanLine(y)[x]) * 5 >= change;
        }
    }
    return changing == 0 ? 0 : static_cast<double>(begun) / changing;
}

namespace {

/// xdotool reading its commands one by one, ready before the press: started for the press, it would take longer to
/// start than the window takes to answer.
class KeyPresser {
public:
    explicit KeyPresser(const Desktop& desktop) {
        m_xdotool.setProcessEnvironment(desktop.Environment());
        m_xdotool.start("xdotool", {"-"});
        Answer();
    }
    ~KeyPresser() {
        // End of input makes xdotool quit; without it the wait below would run into its timeout.
        m_xdotool.closeWriteChannel();
        m_xdotool.waitForFinished();
    }

    /// Returns once the X server has had the command.
    void Send(const QString& command) {
        m_xdotool.write((command + '\n').toUtf8());
        Answer();
    }

private:
    /// A command that answers follows the one sent, whose end its answer shows.
    void Answer() {
        m_xdotool.write("getmouselocation\n");
        while (!m_xdotool.canReadLine()) {
            if (!m_xdotool.waitForReadyRead())
                throw std::runtime_error("xdotool does not answer");
        }
        m_xdotool.readLine();
    }

    QProcess m_xdotool;
};

}  // namespace

SeenChange WatchKey(const Desktop& desktop, QRect window, const QString& key, std::chrono::milliseconds until) {
    KeyPresser presser(desktop);
    FrameGrabber grabber(desktop, window, false);
    // Leaves time for frames from before the press, one of which serves as the baseline.
    std::this_thread::sleep_for(100ms);
    const qint64 pressing = grabber.Elapsed();
    presser.Send("keydown --delay 0 " + key);
    const qint64 pressed = grabber.Elapsed();
    presser.Send("keyup --delay 0 " + key);
    std::this_thread::sleep_for(until);
    const std::vector<Frame> frames = grabber.Stop();
    const auto after = std::ranges::find_if(frames, [&](const Frame& frame) { return frame.Time >= pressing; });
    // At the beginning there would be no earlier frame to compare with, and at the end none that
    // could show the change.
    if (after == frames.begin() || after == frames.end())
        throw std::runtime_error("No frames were grabbed on both sides of the press of " + key.toStdString());
    const QImage& before = std::prev(after)->Squares;
    // The last frame stands for the finished change, so the wait must be long enough for the
    // window to settle.
    const QImage& ended = frames.back().Squares;
    const auto seen = std::find_if(after, frames.end(),
                                   [&](const Frame& frame) { return WayGone(before, frame.Squares, ended) >= 0.3; });
    SeenChange change{.Sending = pressed - pressing};
    // Records the widest gap between frames up to the sighting, which bounds how finely the moment
    // is known. If nothing was seen, it runs over all remaining frames.
    for (auto frame = after; frame != frames.end() && frame <= seen; ++frame)
        change.LongestStep = std::max(change.LongestStep, frame->Time - std::prev(frame)->Time);
    // The change appeared between NotYet and Seen. With the press at 100 and frames at 130 and
    // 150, the latter showing it, they are 30 and 50. NotYet is negative if the first frame after
    // the press already shows it.
    if (seen != frames.end()) {
        change.Seen = seen->Time - pressing;
        change.NotYet = std::prev(seen)->Time - pressing;
    }
    return change;
}

}  // namespace Driver

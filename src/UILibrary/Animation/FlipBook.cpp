/*
 * Turns the table of runs into a map from millisecond to picture address and looks up the current
 * one as the clock ticks. Restart rebuilds the map whenever the timing changes or the item is
 * shown again. Tick passes the address to SetSource, which ignores one that is already set, so
 * frames between two pictures load nothing.
 */
#include "UILibrary/Animation/FlipBook.h"

#include <QRegularExpression>

#include "UILibrary/Drawing/PictureStore.h"

namespace UILibrary {
namespace {

QStringList ExpandRanges(const QStringList& names) {
    static const QRegularExpression Range(R"(\{(\d+)\.\.(\d+)\})");
    QStringList expanded;
    for (const QString& name : names) {
        const QRegularExpressionMatch range = Range.match(name);
        if (!range.hasMatch()) {
            expanded << name;
            continue;
        }
        // Numbers are padded to the width of the first bound: {08..11} gives 08, 09, 10 and 11.
        for (int number = range.captured(1).toInt(); number <= range.captured(2).toInt(); ++number)
            expanded << QString(name).replace(Range,
                                              QString::number(number).rightJustified(range.capturedLength(1), '0'));
    }
    return expanded;
}

}  // namespace

FlipBook::FlipBook(QQuickItem* parent) : Picture(parent), m_clock([this](int elapsed) { Tick(elapsed); }) {}

void FlipBook::componentComplete() {
    Picture::componentComplete();
    connect(this, &FlipBook::visibleChanged, this, &FlipBook::Restart);
    connect(this, &FlipBook::timingChanged, this, &FlipBook::Restart);
    Restart();
}

void FlipBook::Restart() {
    m_clock.stop();
    if (!isVisible())
        return;
    m_pictures.clear();
    for (const auto& [start, run] : m_shots.asKeyValueRange()) {
        int time = start.toInt();
        for (const QString& name : ExpandRanges(run.toStringList())) {
            m_pictures[time] = m_folder.isEmpty() ? name : m_folder.toString() + '/' + name;
            // Decoding starts for the whole sequence here, ahead of the tick that needs the
            // picture.
            PictureStore::Decode(PictureStore::PathOf(m_pictures[time], this));
            time += m_interval;
        }
    }
    m_clock.start();
}

void FlipBook::Tick(int elapsed) {
    // With pictures at 0, 40 and 80 and a duration of 1000, an elapsed 1050 becomes 50; the next
    // key is 80, so the one at 40 shows.
    const auto next = m_pictures.upper_bound(elapsed % std::max(m_duration, 1));
    SetSource(next == m_pictures.begin() ? QUrl() : std::prev(next)->second);
}

}  // namespace UILibrary

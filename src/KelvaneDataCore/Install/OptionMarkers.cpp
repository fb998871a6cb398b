/*
 * Finds markers in a file's bytes and overwrites them in place with the values chosen for the
 * file's package. The constructor gathers the pairs of marker and value once; after that a file
 * goes either through FillIn whole, or through Feed portion by portion and a closing Finish. Both
 * ways share m_pending and FillUpTo, so one object serves one file at a time. Media files get no
 * pairs and pass through unchanged.
 */
#include "KelvaneDataCore/Install/OptionMarkers.h"

#include <algorithm>
#include <utility>

#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {
namespace {

/// Textures, meshes and sounds are most of a mod's bytes and never hold markers.
bool IsMedia(std::string_view target) {
    return target.ends_with(".xbt") || target.ends_with(".xbg") || target.ends_with(".wem");
}

}  // namespace

OptionMarkers::OptionMarkers(const PackageFile& file) {
    if (IsMedia(file.Target))
        return;
    const auto add = [this](const std::string& marker, const std::string& value) {
        const Marker& added = m_markers.emplace_back(ToAscii(marker), ToAscii(value));
        m_oversizedValues += added.Value.size() > added.Text.size() ? 1 : 0;
    };
    const Package& package = *file.Internal_ParentPackage;
    for (const PackageOption& option : package.Options()) {
        const auto values = option.SelectedValues();
        for (std::size_t position = 0; position < values.size(); ++position)
            add(option.Marker(position), values[position]);
    }
    for (const auto& [id, roll] : package.Dice())
        add(std::string(MarkerPrefix) + "DiceRollID**" + id + "**", std::to_string(roll.Selected));
    for (const auto& [id, computed] : package.ComputeDatas())
        add(std::string(MarkerPrefix) + "ComputeDataID**" + id + "**", computed.ComputedData);
    // FillUpTo takes the first marker that matches, and Feed reads the longest length from the
    // front, so both rely on this order. Among equal texts the one added first wins.
    std::ranges::stable_sort(m_markers, std::greater(), [](const Marker& marker) { return marker.Text.size(); });
}

void OptionMarkers::Feed(ByteView portion, const ByteSink& sink) {
    if (m_markers.empty())
        return sink(portion);
    m_pending.insert(m_pending.end(), portion.begin(), portion.end());
    // Holds back as many bytes as the longest marker has. With 25 pending and a longest marker of
    // 10, those beginning before 15 are filled, and even one at 14 ends at 24, inside the buffer.
    const std::size_t undecided = std::min(m_pending.size(), m_markers.front().Text.size());
    const std::size_t done = FillUpTo(m_pending.size() - undecided);
    sink(ByteView(m_pending).first(done));
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(done));
}

void OptionMarkers::Finish(const ByteSink& sink) {
    // Nothing more can follow, so a marker may now begin anywhere up to the last byte.
    FillUpTo(m_pending.size());
    sink(m_pending);
    m_pending.clear();
}

void OptionMarkers::FillIn(Bytes& content) {
    if (m_markers.empty())
        return;
    m_pending = std::move(content);
    FillUpTo(m_pending.size());
    content = std::exchange(m_pending, {});
}

std::size_t OptionMarkers::FillUpTo(std::size_t end) {
    // The view stays valid while bytes are overwritten, because m_pending is never resized here.
    const std::string_view text = AsText(m_pending);
    std::size_t next = 0;
    for (std::size_t at = 0; (at = text.find(MarkerPrefix, next)) < end;) {
        const auto marker = std::ranges::find_if(
            m_markers, [&](const Marker& candidate) { return text.substr(at).starts_with(candidate.Text); });
        if (marker == m_markers.end()) {
            // A prefix without a known marker stays, and the search goes on one byte further.
            next = at + 1;
            continue;
        }
        next = at + marker->Text.size();
        // A longer value would overrun the bytes behind the marker. The whole marker is skipped,
        // so a shorter one that it begins with isn't filled either.
        if (marker->Value.size() > marker->Text.size())
            continue;
        const ByteSpan place = ByteSpan(m_pending).subspan(at, marker->Text.size());
        std::ranges::fill(place, ' ');
        std::ranges::copy(marker->Value, place.begin());
    }
    // A marker that began before `end` may reach past it: with `end` 15 and a marker of 10 at 14,
    // the result is 24, and Feed passes on the filled marker in one piece.
    return std::max(next, end);
}

}  // namespace KelvaneDataCore

#include "KelvaneData/Services/SnowField.h"

#include <algorithm>

namespace KelvaneData {
namespace {

constexpr int ProgressPerRow = 200;
// A flake falls a row at least every tenth step: one that hung still would read as a speck of dirt on the window.
constexpr int SlowestSpeed = 20;
constexpr int StartRows = 40;
constexpr std::uint32_t Solid = 0xFF000000;
constexpr std::uint32_t Ground = 0xFFFFFFFF;

std::uint32_t GetGray(int brightness) {
    return 0xFE000000 + (brightness + 55) % 256 * 0x010101;
}

// From light grey for the slowest flakes, which seem farther away, to white: dark flakes read as dirt on a light
// background and in the panes.
std::uint32_t FlakeColor(int speed) {
    return GetGray(145 + (speed - SlowestSpeed) * 55 / (ProgressPerRow - SlowestSpeed));
}

bool IsInside(int x, int y) {
    return x >= 0 && x < SnowField::Width && y >= 0 && y < SnowField::Height;
}

}  // namespace

SnowField::SnowField(int flakeCount, std::vector<Line> ledges)
    : m_pixels(std::size_t{Width} * Height), m_ledges(std::move(ledges)) {
    for (int i = 0; i < flakeCount; ++i)
        m_flakes.emplace_back(NewFlake()).Y = m_random.bounded(StartRows);
    ClearFlakes();
}

void SnowField::MoveFlakes() {
    // The bitmap is too big to stay in the processor's caches: the row below a flake should be on its way before it
    // gets there.
    constexpr std::size_t Ahead = 32;
    for (std::size_t i = 0; i < m_flakes.size(); ++i) {
        if (i + Ahead < m_flakes.size()) {
            const Flake& next = m_flakes[i + Ahead];
            __builtin_prefetch(&m_pixels[std::min(next.Y + 1, Height - 1) * Width + next.X], 1);
        }
        MoveFlake(m_flakes[i]);
    }
}

void SnowField::ClearFlakes() {
    std::fill(m_pixels.begin(), m_pixels.end() - Width, 0);
    std::fill(m_pixels.end() - Width, m_pixels.end(), Ground);
    m_solid.Clear();
    for (std::size_t i = m_pixels.size() - Width; i < m_pixels.size(); ++i)
        m_solid.Add(i);
    for (const Line& ledge : m_ledges) {
        if (m_ledgesShown || ledge.Fixed)
            PutLine(ledge);
    }
    m_changes.All = true;
}

void SnowField::ForgetChanges() {
    m_changes.All = false;
    m_changes.Pixels.Clear();
}

void SnowField::SetLedgesShown(bool shown) {
    if (std::exchange(m_ledgesShown, shown) == shown)
        return;
    for (const Line& ledge : m_ledges) {
        if (ledge.Fixed)
            continue;
        if (shown)
            PutLine(ledge);
        else
            SweepLedge(ledge);
    }
}

SnowField::Flake SnowField::NewFlake() {
    return {.X = m_random.bounded(Width), .Speed = m_random.bounded(SlowestSpeed, ProgressPerRow)};
}

void SnowField::MoveFlake(Flake& flake) {
    flake.Progress += flake.Speed;
    if (flake.Progress < ProgressPerRow)
        return;
    flake.Progress %= ProgressPerRow;
    PutPixel(flake.X, flake.Y, 0);

    ++flake.Y;
    if (!IsOccupied(flake.X, flake.Y)) {
        Drift(flake);
    } else if (!IsOccupied(flake.X - 1, flake.Y)) {
        --flake.X;
    } else if (!IsOccupied(flake.X + 1, flake.Y)) {
        ++flake.X;
    } else {
        const Flake settled = std::exchange(flake, NewFlake());
        if (PileDepth(settled.X, settled.Y) < DeepestPile)
            PutPixel(settled.X, settled.Y - 1, GetGray(flake.Speed / 5 + 160) | Solid);
    }
    PutPixel(flake.X, flake.Y, FlakeColor(flake.Speed));
}

void SnowField::Drift(Flake& flake) {
    if (flake.DriftCount > flake.DriftLimit) {
        flake.DriftCount = 0;
        flake.DriftLimit = m_random.bounded(5, 20);
        flake.X = std::clamp(flake.X + (m_random.bounded(2) == 0 ? -1 : 1), 1, Width - 1);
    }
    ++flake.DriftCount;
}

bool SnowField::IsOccupied(int x, int y) const {
    return !IsInside(x, y) || m_solid.Contains(y * Width + x);
}

int SnowField::PileDepth(int x, int y) const {
    int depth = 0;
    // Settled snow is solid and grey, unlike the white ground and the black ledges.
    for (; IsInside(x, y + depth); ++depth) {
        const std::uint32_t pixel = m_pixels[(y + depth) * Width + x];
        if (pixel <= Solid || pixel == Ground)
            break;
    }
    return depth;
}

void SnowField::PutPixel(int x, int y, std::uint32_t color) {
    if (IsInside(x, y))
        SetPixel(y * Width + x, color);
}

void SnowField::SetPixel(int index, std::uint32_t color) {
    std::uint32_t& pixel = m_pixels[index];
    if (pixel == color)
        return;
    pixel = color;
    if (color >= Solid)
        m_solid.Add(index);
    else
        m_solid.Remove(index);
    m_changes.Pixels.Add(index);
}

void SnowField::PutLine(const Line& line) {
    const int centreX = static_cast<int>(line.X * Width);
    const int centreY = static_cast<int>(line.Y * Height);
    for (int y = centreY - line.HalfHeight; y <= centreY + line.HalfHeight; ++y) {
        for (int x = centreX - line.HalfWidth; x <= centreX + line.HalfWidth; ++x)
            PutPixel(x, y, Solid);
    }
}

// What lies on a ledge stays within its columns: a flake at its end slides off.
void SnowField::SweepLedge(const Line& line) {
    const int centreX = static_cast<int>(line.X * Width);
    const int bottom = std::min(static_cast<int>(line.Y * Height) + line.HalfHeight, Height - 2);
    for (int y = 0; y <= bottom; ++y) {
        for (int x = std::max(centreX - line.HalfWidth, 0); x <= std::min(centreX + line.HalfWidth, Width - 1); ++x) {
            if (m_pixels[y * Width + x] >= Solid)
                SetPixel(y * Width + x, 0);
        }
    }
}

}  // namespace KelvaneData

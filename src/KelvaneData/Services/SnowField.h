#pragma once

#include <QRandomGenerator>
#include <cstdint>
#include <span>
#include <vector>

#include "KelvaneData/Services/PixelSet.h"

namespace KelvaneData {

/// Flakes that fall through a bitmap and pile up on its ground and its ledges.
class SnowField {
public:
    static constexpr int Width = 800;
    static constexpr int Height = 450;

    /// A ledge. Its centre is given in fractions of the bitmap, its size in pixels.
    struct Line {
        double X;
        double Y;
        int HalfWidth;
        int HalfHeight;
        /// An edge of the layout that always shows, such as the top of a bottom bar: it stays when the others go.
        bool Fixed = false;
    };

    /// The most rows of snow that lie on each other. Deeper, the snow would reach the texts above the search boxes and
    /// in the bottom bars; a flake that comes to rest on so much snow melts.
    static constexpr int DeepestPile = 4;

    SnowField(int flakeCount, std::vector<Line> ledges);

    /// 0xAARRGGBB, row by row. What has an alpha of 255 is solid; a falling flake has 254, and so blocks no other.
    std::span<const std::uint32_t> Bitmap() const { return m_pixels; }

    /// What changed in the bitmap since the changes were last forgotten, for the one view that shows it to draw again
    /// only that: most of a frame's snow is where it was.
    struct Changes {
        /// For a new field, and after a sweep.
        bool All = true;
        PixelSet Pixels{std::size_t{Width} * Height};
    };
    const Changes& Changed() const { return m_changes; }
    void ForgetChanges();

    void MoveFlakes();
    /// Sweeps away all that has settled.
    void ClearFlakes();
    /// Takes the ledges away, with the snow that lies on them, or puts them back bare; fixed ones stay. While they are
    /// away the flakes fall past them: the window hides what they stand for.
    void SetLedgesShown(bool shown);

private:
    struct Flake {
        int X = 0;
        int Y = 0;
        int Progress = 0;
        int Speed = 0;  ///< also its brightness
        int DriftCount = 0;
        int DriftLimit = 0;
    };

    Flake NewFlake();
    void MoveFlake(Flake& flake);
    void Drift(Flake& flake);
    bool IsOccupied(int x, int y) const;
    /// How many rows of settled snow lie at (x, y) and below it.
    int PileDepth(int x, int y) const;
    void PutPixel(int x, int y, std::uint32_t color);
    void SetPixel(int index, std::uint32_t color);
    void PutLine(const Line& line);
    void SweepLedge(const Line& line);

    QRandomGenerator m_random = QRandomGenerator::securelySeeded();
    std::vector<std::uint32_t> m_pixels;
    /// The solid pixels: the flakes look below themselves at every step.
    PixelSet m_solid{std::size_t{Width} * Height};
    Changes m_changes;
    std::vector<Line> m_ledges;
    bool m_ledgesShown = true;
    std::vector<Flake> m_flakes;
};

}  // namespace KelvaneData

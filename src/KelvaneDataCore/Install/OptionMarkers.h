#pragma once

#include "KelvaneDataCore/Foundation/InputStream.h"
#include "KelvaneDataCore/Packages/Package.h"

namespace KelvaneDataCore {

/// Overwrites the markers in one of a package's files with its options, dice and computed values. A value is padded
/// with spaces to the length of its marker, so the file keeps its length.
class OptionMarkers {
public:
    explicit OptionMarkers(const PackageFile& file);

    /// Takes the file's next bytes and passes on to `sink` those that can no longer be part of a marker.
    void Feed(ByteView portion, const ByteSink& sink);
    /// Passes on the rest.
    void Finish(const ByteSink& sink);
    /// Fills the markers of a whole file in place, in place of feeding it.
    void FillIn(Bytes& content);

    /// How many markers stay as they are, wherever they occur, because their values are longer.
    std::size_t OversizedValues() const { return m_oversizedValues; }

private:
    struct Marker {
        std::string Text;
        std::string Value;
    };

    /// Fills the markers that begin before `end` and returns where the next one could begin.
    std::size_t FillUpTo(std::size_t end);

    std::vector<Marker> m_markers;  ///< the longest first, since one may be the beginning of another
    Bytes m_pending;
    std::size_t m_oversizedValues = 0;
};

}  // namespace KelvaneDataCore

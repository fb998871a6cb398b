/*
 * Joins game files into one blob with an XML index, optionally packs the blob as an LZ4 frame, and
 * adds both to a package under a common name.
 */
#include "Builders/PrepackedBuilder.h"

#include <lz4frame.h>

#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Game/NameHash.h"

using namespace KelvaneDataCore;

namespace Builders {

Prepacked Prepacked::Of(const std::map<std::string, std::string>& files, GameType type, Form form) {
    KVXElement index("Prepacked");
    index.SetAttribute("Compress", form == Form::Raw ? "false" : "true");
    std::string blob;
    for (const auto& [path, content] : files) {
        // The blob's size before appending is the file's offset, counted in the unpacked blob in
        // both forms: files of 4 and 6 bytes get 0 and 4.
        index.Add("File")
            .SetAttribute("Name", path)
            .SetAttribute("Hash", std::to_string(FileNameToHash(path, type)))
            .SetAttribute("Offset", std::to_string(blob.size()))
            .SetAttribute("Length", std::to_string(content.size()));
        blob += content;
    }
    return {form == Form::Raw ? ToBytes(blob) : Lz4Frame(AsBytes(blob)), KVXDocument(std::move(index)).ToString()};
}

PackageBuilder& Prepacked::AddTo(PackageBuilder& package, const std::string& name) const {
    return package.File(name + ".prepacked.dat", Blob).File(name + ".prepacked.xml", Index);
}

Bytes Lz4Frame(ByteView content) {
    LZ4F_preferences_t preferences{};
    preferences.frameInfo.contentChecksumFlag = LZ4F_contentChecksumEnabled;
    // The frame gets room for the worst case first and is then cut to the bytes written.
    Bytes frame(LZ4F_compressFrameBound(content.size(), &preferences));
    frame.resize(LZ4F_compressFrame(frame.data(), frame.size(), content.data(), content.size(), &preferences));
    return frame;
}

}  // namespace Builders

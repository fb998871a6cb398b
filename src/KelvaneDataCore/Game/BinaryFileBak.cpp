/*
 * Keeps a copy of a loose game file behind a fixed header of magic and digest, and puts it back on
 * request. Create writes that layout and Open takes it apart for the other functions. Restore asks
 * BelongsTo first, so that a file from another version is not overwritten.
 */
#include "KelvaneDataCore/Game/BinaryFileBak.h"

#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/ArchiveFiles.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore::BinaryFileBak {
namespace {

// The 32 hex digits of an MD5 and a closing zero byte. Content therefore starts at 4 + 33 = 37.
constexpr std::size_t SlotSize = 33;
constexpr std::size_t HeaderSize = BackupMagic.size() + SlotSize;

struct Backup {
    std::string ReplacementMd5;  ///< empty when none was noted
    PackageFileStream Content;
};

Backup Open(const fs::path& file) {
    PackageFileStream stream(BackupPathOf(file));
    Bytes header(HeaderSize);
    ByteReader reader(header);
    if (stream.Read(header) < HeaderSize || !reader.ReadMagic(BackupMagic))
        throw FormatError("Wrong version of " + stream.Path().string());
    // Create writes upper case, but BelongsTo compares exact text in lower case. A slot of zeros
    // gives an empty digest.
    const std::string_view slot = AsText(reader.ReadBytes(SlotSize));
    return {ToLower(slot.substr(0, slot.find('\0'))), stream.Window(HeaderSize, stream.Length() - HeaderSize)};
}

}  // namespace

void Create(const fs::path& file, std::string_view replacementMd5) {
    std::string slot = ToUpper(replacementMd5);
    // Pads with zero bytes; an empty digest becomes 33 of them.
    slot.resize(SlotSize);
    PackageFileStream content(file);

    FileReplacement backup(BackupPathOf(file));
    backup.Append(AsBytes(std::string(BackupMagic) + slot));
    backup.Append(content);
    backup.Commit();
}

PackageFileStream OpenShipped(const fs::path& file) {
    return fs::exists(BackupPathOf(file)) ? Open(file).Content : PackageFileStream(file);
}

bool BelongsTo(const fs::path& file) {
    Backup backup = Open(file);
    // Without a digest or a present file there is nothing to compare, so the backup is accepted.
    if (backup.ReplacementMd5.empty() || !fs::exists(file))
        return true;
    const std::string md5 = CalculateMD5File(file, DigestScope::Whole);
    return md5 == backup.ReplacementMd5 || md5 == Md5(backup.Content);
}

void Restore(const fs::path& file) {
    if (!BelongsTo(file))
        throw FormatError(BackupPathOf(file).string() + " was made of another version of " + file.string() + ".");
    PackageFileStream content = Open(file).Content;
    FileReplacement original(file);
    original.Append(content);
    original.Commit();
    // Last, so that a failure above leaves the backup for another attempt.
    RemoveFile(BackupPathOf(file));
}

}  // namespace KelvaneDataCore::BinaryFileBak

/*
 * Replaces the picture placeholders in rendered HTML by paths of files it writes into the
 * temporary folder. A copy made before is used again; otherwise the package is opened, the entry
 * read and written out. The set of written files is shared by all calls and guarded by a lock,
 * while an opened package serves one call only.
 */
#include "KelvaneData/Description/DescriptionPictures.h"

#include <QFile>
#include <QHash>
#include <algorithm>

#include "KelvaneData/Description/HtmlFormatters.h"
#include "KelvaneData/QtText.h"
#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr qsizetype MaxPicturesPerText = 64;
constexpr std::uint64_t MaxPictureSize = 32 << 20;

std::string HashText(std::string_view text) {
    return std::to_string(CRC32::Hash(text));
}

// A name that fits several entries when case is ignored, such as "a.png" beside "A.PNG", is
// refused rather than guessed at. Null means there is none.
const PackageArchiveEntry* FindPicture(const PackageArchive& archive, std::string_view name,
                                       const std::string& package) {
    const auto hasTheName = [&](const PackageArchiveEntry& entry) { return EqualsIgnoreCase(entry.Name, name); };
    const PackageArchiveEntry* entry = archive.FindByName(name);
    if (entry && std::ranges::count_if(archive.Entries(), hasTheName) > 1)
        throw FormatError(package + " has more than one picture named " + std::string(name) + ".");
    return entry;
}

}  // namespace

DescriptionPictures::DescriptionPictures(fs::path tempFolder, QString pictureFrame, fs::path baseDir,
                                         const PackageSecrets& secrets)
    : m_tempFolder(std::move(tempFolder)),
      m_pictureFrame(std::move(pictureFrame)),
      m_baseDir(std::move(baseDir)),
      m_secrets(secrets) {}

QString DescriptionPictures::Resolve(const QString& html, const PackageLoadData* source) {
    // A name has 1 to 1000 characters and no quote or angle bracket, so a match cannot run out of
    // the attribute it stands in.
    static const QRegularExpression placeholder(R"(\[imgpath]([^"<>]{1,1000}?)\[/imgpath]+)");
    LazyArchive archive;
    QHash<QString, QString> paths;
    QString result;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(html)) {
        const QString name = UnescapeAttribute(match.captured(1));
        // Each distinct name is tried once, as a picture not found is kept as an empty path. From
        // the 65th name on nothing is loaded and the bare name is left.
        if (source && !paths.contains(name) && paths.size() < MaxPicturesPerText)
            paths[name] = ToQString(LoadImageFromPackageToFile(name.toStdString(), *source, archive).value_or(""));
        // Without its folders, a name can be neither a file elsewhere on the disk nor an address.
        const QString path = paths.value(name).isEmpty() ? name.section('/', -1) : paths.value(name);
        result += html.sliced(position, match.capturedStart() - position) + path.toHtmlEscaped();
        position = match.capturedEnd();
    }
    result += html.sliced(position);

    if (result.contains("[hdrimgpath]"))
        result.replace("[hdrimgpath]", ToQString(LoadImageFromResourcesToFile()).toHtmlEscaped());
    return result;
}

bool DescriptionPictures::Holds(const fs::path& path) const {
    std::error_code missing;
    // A path through a further folder, such as "sub/a.png", differs from folder plus file name and
    // fails. Links are not followed, so one is no regular file here, and a missing file gives
    // false instead of throwing.
    return path == m_tempFolder / path.filename() && fs::is_regular_file(fs::symlink_status(path, missing));
}

std::optional<fs::path> DescriptionPictures::LoadImageFromPackageToFile(const std::string& name,
                                                                        const PackageLoadData& source,
                                                                        LazyArchive& archive) {
    // Name and package both go into the file name, to keep equally named pictures of two packages
    // apart.
    const fs::path file = m_tempFolder / ("tmp" + HashText(name) + HashText(source.FileName));
    if (IsCopied(file))
        return file;
    if (!archive)
        archive = PackageArchive::LoadArchive(source, m_baseDir, m_secrets);
    const PackageArchiveEntry* entry = FindPicture(*archive, Trim(name), source.FileName);
    if (!entry) {
        Logging::Write("Picture " + name + " was not found in " + source.FileName);
        return std::nullopt;
    }
    Copy(file, archive->Read(*entry, MaxPictureSize));
    return file;
}

fs::path DescriptionPictures::LoadImageFromResourcesToFile() {
    fs::path file = m_tempFolder / ("tmp" + HashText("hdrpic"));
    if (!IsCopied(file)) {
        QFile resource(m_pictureFrame);
        if (!resource.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot open " + m_pictureFrame.toStdString() + ".");
        Copy(file, AsBytes(resource.readAll().toStdString()));
    }
    return file;
}

// Only files written through this object count, so one left by an earlier run is written anew.
bool DescriptionPictures::IsCopied(const fs::path& file) {
    const std::scoped_lock lock(m_lock);
    // A cleaner of the system's temporary folder may have removed it meanwhile.
    return m_tempFiles.contains(file) && Holds(file);
}

void DescriptionPictures::Copy(const fs::path& file, ByteView picture) {
    ReplaceFile(file, picture);
    // Entered only after the write, so no other thread takes the file for copied before its
    // picture is there. The write itself runs outside the lock.
    const std::scoped_lock lock(m_lock);
    m_tempFiles.insert(file);
}

}  // namespace KelvaneData

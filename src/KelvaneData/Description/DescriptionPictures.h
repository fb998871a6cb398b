#pragma once

#include <QString>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

#include "KelvaneDataCore/Packages/PackageArchive.h"

namespace KelvaneData {

/// Copies the pictures that descriptions name into the temporary folder, the only place where the view reads them.
/// Usable from any number of threads.
class DescriptionPictures {
public:
    /// `pictureFrame` is the resource that "[hdrimgpath]" stands for. `secrets` must outlive this object.
    DescriptionPictures(std::filesystem::path tempFolder, QString pictureFrame, std::filesystem::path baseDir,
                        const KelvaneDataCore::PackageSecrets& secrets);

    /// Puts the copies' paths in place of the placeholders in `html`. A picture that `source` lacks, or any picture
    /// when there is no source, leaves its bare name. A package that cannot be read is thrown.
    QString Resolve(const QString& html, const KelvaneDataCore::PackageLoadData* source);

    const std::filesystem::path& Folder() const { return m_tempFolder; }
    /// Whether `path` is a file directly in the temporary folder.
    bool Holds(const std::filesystem::path& path) const;

private:
    using LazyArchive = std::optional<KelvaneDataCore::PackageArchive>;

    std::optional<std::filesystem::path> LoadImageFromPackageToFile(const std::string& name,
                                                                    const KelvaneDataCore::PackageLoadData& source,
                                                                    LazyArchive& archive);
    std::filesystem::path LoadImageFromResourcesToFile();
    bool IsCopied(const std::filesystem::path& file);
    void Copy(const std::filesystem::path& file, KelvaneDataCore::ByteView picture);

    std::filesystem::path m_tempFolder;
    QString m_pictureFrame;
    std::filesystem::path m_baseDir;
    const KelvaneDataCore::PackageSecrets& m_secrets;
    std::mutex m_lock;
    std::set<std::filesystem::path> m_tempFiles;
};

}  // namespace KelvaneData

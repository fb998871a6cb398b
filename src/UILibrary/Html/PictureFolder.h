#pragma once

#include <QString>

namespace UILibrary {

/// The one folder from which a document may show pictures. Documents come from strangers: nothing else on the disk and
/// nothing on the network may be read for them.
class PictureFolder {
public:
    /// An empty or missing folder holds no pictures.
    explicit PictureFolder(const QString& folder);

    /// The file inside the folder that `source` names: a name relative to it, an absolute path or a "file:" address.
    /// Empty for any other address, a path with "..", one that leads out of the folder (through a link, too), and one
    /// that is no file.
    QString PathOf(const QString& source) const;

private:
    QString m_root;
};

}  // namespace UILibrary

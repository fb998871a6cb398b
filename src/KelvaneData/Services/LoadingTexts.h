#pragma once

#include <QStringList>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

class DataFile;

/// The hints that take turns in the loading dialog.
class LoadingTexts {
public:
    void LoadingTextsLoad(const DataFile& dataFile, const KelvaneDataCore::GameProfile& profile);

    /// A hint at random, each one before any comes again; `current` when the edition has none.
    QString LoadingTextSelect(const QString& current);

private:
    QStringList m_texts;
    QStringList m_notYetShown;
};

}  // namespace KelvaneData

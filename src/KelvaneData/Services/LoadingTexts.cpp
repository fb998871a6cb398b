/*
 * Draws hints without putting them back: loading fills the full list, and each selection takes one
 * from a second list, refilled from the first once it is empty.
 */
#include "KelvaneData/Services/LoadingTexts.h"

#include <QRandomGenerator>

#include "KelvaneData/Localisation/ConfiguredText.h"
#include "KelvaneData/Settings/DataFile.h"

using namespace KelvaneDataCore;

namespace KelvaneData {

void LoadingTexts::LoadingTextsLoad(const DataFile& dataFile, const GameProfile& profile) {
    m_texts.clear();
    m_notYetShown.clear();
    if (const auto section = dataFile.GetConfig("LoadingTexts")) {
        for (const KVXElement& text : section->Elements(profile.EditionTag, "LoadingText"))
            m_texts.append(ConfiguredText(text));
    }
}

QString LoadingTexts::LoadingTextSelect(const QString& current) {
    if (m_texts.isEmpty())
        return current;
    if (m_notYetShown.isEmpty())
        m_notYetShown = m_texts;
    // A refill doesn't know the last hint drawn, so that one may come twice in a row.
    return m_notYetShown.takeAt(QRandomGenerator::global()->bounded(m_notYetShown.size()));
}

}  // namespace KelvaneData

#pragma once

#include <QObject>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

/// Which of its background pictures the window shows.
class Backgrounds : public QObject {
    Q_OBJECT
    Q_PROPERTY(int index READ Index NOTIFY indexChanged)

public:
    explicit Backgrounds(KelvaneDataCore::GameType type) : m_type(type) {}

    /// Shows the picture that `setting` names and advances it to the next. 100 + n keeps picture n for good.
    void RandomBackground(int& setting);

    int Index() const { return m_index; }

signals:
    void indexChanged();

private:
    KelvaneDataCore::GameType m_type;
    int m_index = 0;
};

}  // namespace KelvaneData

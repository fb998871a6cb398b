#pragma once

#include <QString>

namespace KelvaneDataCore {
struct Game;
}

namespace KelvaneData {

class DescriptionPane;
class PanelState;
class UpdateCheck;
struct SettingsValues;

/// Explains the control under the pointer in the description view.
class HelpTexts {
public:
    HelpTexts(DescriptionPane& description, PanelState& panels, const KelvaneDataCore::Game& game,
              const SettingsValues& settings, const UpdateCheck& updates);

    /// A key without a text, such as the empty one, clears the view. The installed-packages report stays where it is.
    void UIHelpDescriptions(const QString& key);

private:
    QString TextFor(const QString& key) const;

    DescriptionPane& m_description;
    PanelState& m_panels;
    const KelvaneDataCore::Game& m_game;
    const SettingsValues& m_settings;
    const UpdateCheck& m_updates;
};

}  // namespace KelvaneData

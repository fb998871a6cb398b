#pragma once

#include <QObject>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

/// Which of the window's panels are shown. A property named after an element says whether that element is visible.
class PanelState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool firstRunControls READ FirstRunOpen NOTIFY changed)
    Q_PROPERTY(bool mainControls READ MainPageOpen NOTIFY changed)
    Q_PROPERTY(bool wikiControls READ WikiOpen NOTIFY changed)
    Q_PROPERTY(bool savesControls READ SavesOpen NOTIFY changed)
    Q_PROPERTY(bool mainControlsMain READ MainActionsShown NOTIFY changed)
    Q_PROPERTY(bool mainControlsInstalledPkgs READ InstalledPackagesShown NOTIFY changed)
    Q_PROPERTY(bool scriptsControls READ ScriptsPanelOpen NOTIFY changed)
    Q_PROPERTY(bool expandMenu READ MenuExpanded NOTIFY changed)
    Q_PROPERTY(QString expandButtonText READ ExpandButtonText NOTIFY changed)
    Q_PROPERTY(Layout layout READ CurrentLayout NOTIFY changed)

public:
    /// What fills the window.
    enum class Page { Main, FirstRun, Wiki, Saves, Editors };
    /// The row of buttons at the foot of the main page.
    enum class ActionRow { Main, InstalledPackages, Scripts };
    /// How the description view and the option panel share their room. Only Options shows the option panel.
    enum class Layout { Base = 0, Options = 1, FirstRun = 2, Wiki = 3 };
    Q_ENUM(Layout)

    explicit PanelState(KelvaneDataCore::GameType type) : m_type(type) {}

    void Show(Page page);
    void Show(ActionRow row);
    void ChangeUI(Layout layout);
    Q_INVOKABLE void ExpandMenuToggle();

    Page CurrentPage() const { return m_page; }
    Layout CurrentLayout() const { return m_layout; }

    bool FirstRunOpen() const { return m_page == Page::FirstRun; }
    bool MainPageOpen() const { return m_page == Page::Main; }
    bool WikiOpen() const { return m_page == Page::Wiki; }
    bool SavesOpen() const { return m_page == Page::Saves; }
    bool EditorsOpen() const { return m_page == Page::Editors; }
    bool MainActionsShown() const { return m_actionRow == ActionRow::Main; }
    bool InstalledPackagesShown() const { return m_actionRow == ActionRow::InstalledPackages; }
    bool ScriptsPanelOpen() const { return m_actionRow == ActionRow::Scripts; }
    bool MenuExpanded() const { return m_menuExpanded; }
    QString ExpandButtonText() const;

signals:
    void changed();

private:
    KelvaneDataCore::GameType m_type;
    Page m_page = Page::Main;
    ActionRow m_actionRow = ActionRow::Main;
    Layout m_layout = Layout::Base;
    bool m_menuExpanded = false;
};

}  // namespace KelvaneData

#pragma once

#include <string>
#include <vector>

#include "host/graphics/sprite.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// A row of tab buttons over the panels that they switch. Its children are "TabButtonTemplate", "TabButtons" and
/// "ClientArea".
///
/// Only the chosen tab's button and panel are `active`. An inactive widget takes no input, so the button template needs
/// a widget below it, whose clicks it is handed.
class TabbedWidget : public Widget {
public:
    struct TabInfo {
        const Sprite* icon = nullptr;
        /// A locale key; without one the icon stands alone.
        std::string caption;
        Ref<Entity> contents;

        /// Puts these in the place and the placement of the tab's contents, which go. They take input only while the
        /// tab is shown.
        void AddContents(Entity& newContents);
    };

    std::vector<TabInfo> tabsInformation;
    float maxTabButtonWidth = 150;
    /// The previous tab, or -1, and the new one.
    Event<int, int> OnTabSwitch;

    void AddTab(std::string caption, const Sprite* icon, Entity* contents);
    /// An index past the last tab means the last.
    void ActivateTab(int index);
    int activeTab() const { return currentActiveTab; }
    void OnTabButtonClick(Widget& sender, Vec2 pos);

    void OnStart() override;
    void OnUpdate() override;

private:
    int tabCount() const { return static_cast<int>(tabsInformation.size()); }
    Widget* ButtonOfTab(int index) const { return tabButtons->entity().children()[index]->Get<Widget>(); }
    void CreateTabs();
    void CreateButton(int index);
    void AdoptPanel(int index);
    /// The built tabs whose client area holds the panel, or null.
    static const TabbedWidget* HoldingPanel(const Entity& panel);
    /// Whether this panel is the shown tab's.
    bool Shows(const Entity& panel) const;

    Ref<Entity> tabButtonTemplate;
    Ref<UiRect> tabButtons;
    Ref<UiRect> clientArea;
    int currentActiveTab = 0;
    bool tabsCreated = false;
};

}  // namespace marivole

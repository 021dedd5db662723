/*
 * Builds a row of tab buttons and a stack of panels from a list of tab records, and switches
 * between them. All panels lie in the client area at full size, and the active one is raised to
 * the top. Tabs recorded before the start are built together in the first update; a tab added
 * later rebuilds the row. A panel can also be exchanged in place after that.
 */
#include "ui/controls/tabbed_widget.h"

#include <utility>

#include "ui/text/localized_text.h"
#include "ui/widgets/button.h"

namespace marivole {
namespace {

void Dress(Button& button, const TabbedWidget::TabInfo& tab) {
    if (button.icon) {
        button.icon->sprite = tab.icon;
        button.icon->entity().setActive(tab.icon != nullptr);
    }
    if (tab.caption.empty()) button.iconAlign = Button::Alignment::Center;
    if (!button.caption) return;
    button.caption->entity().setActive(!tab.caption.empty());
    button.caption->entity().GetOrAdd<LocalizedText>().text = tab.caption;
}

}  // namespace

// The panels of all the tabs share one holder, so only this tab's own panel may go. The holder draws its last child
// on top, so the new panel takes the old one's place there, lest it cover the shown tab.
void TabbedWidget::TabInfo::AddContents(Entity& newContents) {
    Entity* old = contents;
    // With no old panel, the same panel, or an old one without a parent, there is no place to
    // inherit and only the reference changes.
    if (Entity* holder = old && old != &newContents ? old->parent() : nullptr) {
        newContents.SetParent(holder, Keep::Local);
        newContents.setSiblingIndex(old->siblingIndex());
        newContents.setLocalScale(old->localScale());
        if (const UiRect* place = old->Get<UiRect>()) UiRect::Of(newContents).Place(place->placement());
        // The lookup climbs through the old panel's parents, and Shows compares with the recorded
        // contents. Both therefore have to run before the old panel is deleted and the record is
        // overwritten.
        const TabbedWidget* tabs = HoldingPanel(*old);
        if (Widget* widget = newContents.Get<Widget>(); widget && tabs) widget->setActive(tabs->Shows(*old));
        Widget::DeleteChild(*old);
    }
    contents = &newContents;
}

void TabbedWidget::OnStart() {
    Widget::OnStart();
    tabButtonTemplate = FindPart(entity(), "TabButtonTemplate");
    Entity* buttons = FindPart(entity(), "TabButtons");
    Entity* client = FindPart(entity(), "ClientArea");
    if (!tabButtonTemplate || !buttons || !client) return setEnabled(false);
    tabButtonTemplate->setActive(false);
    tabButtons = &UiRect::Of(*buttons);
    clientArea = &UiRect::Of(*client);
    // Leaves the strip at the top to the buttons: for buttons 40 high the upper offset becomes
    // -40.
    clientArea->setOffsetMax({0, -tabButtons->height()});
}

void TabbedWidget::OnUpdate() {
    Widget::OnUpdate();
    if (!tabsCreated && !tabsInformation.empty()) CreateTabs();
}

void TabbedWidget::AddTab(std::string caption, const Sprite* icon, Entity* contents) {
    tabsInformation.push_back({icon, std::move(caption), contents});
    // Widths and borders depend on the number of tabs, so every button is made again. This also
    // goes back to the first tab.
    if (started() && enabled()) CreateTabs();
}

void TabbedWidget::CreateTabs() {
    tabsCreated = true;
    tabButtons->entity().DestroyChildren();
    for (int index = 0; index < tabCount(); ++index) {
        CreateButton(index);
        AdoptPanel(index);
    }
    // With -1 the first tab counts as a change, so ActivateTab does not return early, and
    // OnTabSwitch gets -1 as the previous tab.
    currentActiveTab = -1;
    ActivateTab(0);
}

void TabbedWidget::CreateButton(int index) {
    const TabInfo& tab = tabsInformation[index];
    Entity& tabButton = Entity::Instantiate(*tabButtonTemplate, &tabButtons->entity());
    tabButton.name = tab.caption + " tab button";
    tabButton.setActive(true);
    tabButton.setLocalScale(1);
    if (Entity* border = tabButton.Find("RightBorder")) border->setActive(index < tabCount() - 1);

    // Four tabs in a width of 600 get 150 each, unless maxTabButtonWidth is smaller; the third
    // then starts at 300.
    const float buttonWidth = std::min(maxTabButtonWidth, width() / static_cast<float>(tabCount()));
    const Vec2 position(buttonWidth * static_cast<float>(index), 0);
    UiRect::Of(tabButton).Place(
        {Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kBottomLeft, position, {buttonWidth, 0}});

    for (Button* look : tabButton.FindAllBelow<Button>(Search::Everything)) Dress(*look, tab);
    if (Widget* button = Expect(ButtonOfTab(index), entity(), "tab button's widget")) {
        // Starts inactive; ActivateTab picks the one to turn on when the whole row is built.
        button->setActive(false);
        button->OnClick.Subscribe(this, &TabbedWidget::OnTabButtonClick);
    }
}

void TabbedWidget::AdoptPanel(int index) {
    Ref<Entity>& panel = tabsInformation[index].contents;
    // A tab without contents gets an empty panel, so there is something to raise over the previous
    // tab's panel.
    if (!panel) panel = &clientArea->entity().AddChild("DummyContents #" + std::to_string(index));
    panel->SetParent(&clientArea->entity(), Keep::Local);
    panel->setLocalScale(1);
    UiRect::Of(*panel).Place(Placement::Stretch());
}

void TabbedWidget::ActivateTab(int index) {
    // An index past the end means the last tab. A negative one is refused below, as is any index
    // when there are no tabs, since the count less one is then -1.
    index = std::min(index, tabCount() - 1);
    if (!tabsCreated || index < 0 || index == currentActiveTab) return;
    for (int tab = 0; tab < tabCount(); ++tab) {
        if (Widget* button = ButtonOfTab(tab)) button->setActive(tab == index);
        const Entity* panel = tabsInformation[tab].contents;
        if (Widget* widget = panel ? panel->Get<Widget>() : nullptr) widget->setActive(tab == index);
    }
    OnTabSwitch(std::exchange(currentActiveTab, index), index);
    // The panel is looked up after the event, so if a handler has just replaced it the new one is
    // raised.
    if (Entity* panel = tabsInformation[index].contents) panel->MakeLastSibling();
}

// Until the tabs are built, building them decides which panel takes input.
const TabbedWidget* TabbedWidget::HoldingPanel(const Entity& panel) {
    // A panel sits two levels below its tabbed widget, with the client area between. Comparing the
    // holder with clientArea rules out panels lying elsewhere in the widget.
    const Entity* holder = panel.parent();
    const auto* tabs = holder && holder->parent() ? holder->parent()->Get<TabbedWidget>() : nullptr;
    return tabs && tabs->tabsCreated && tabs->clientArea == holder->Get<UiRect>() ? tabs : nullptr;
}

bool TabbedWidget::Shows(const Entity& panel) const {
    return currentActiveTab >= 0 && currentActiveTab < tabCount() &&
           tabsInformation[currentActiveTab].contents == &panel;
}

void TabbedWidget::OnTabButtonClick(Widget& sender, Vec2 /*pos*/) {
    // The button's place among its siblings is the tab's index, so the button row must hold
    // nothing but tab buttons, in tab order.
    ActivateTab(sender.entity().siblingIndex());
}

}  // namespace marivole

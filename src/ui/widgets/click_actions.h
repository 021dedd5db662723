#pragma once

#include <string>

#include "host/scene/component.h"
#include "session/game_events.h"

namespace marivole {

/// The base of the components that do one thing when the widget of their entity is clicked.
class ClickAction : public Component {
public:
    void OnStart() override;

protected:
    virtual void OnClicked() = 0;
    /// An empty `target` becomes the text that its entity shows.
    void DefaultToOwnText(std::string& target) const;
};

/// Sends a game event, which is how a button gets its sound.
class SendEventOnClick : public ClickAction {
public:
    GameEvents::EventType Event = GameEvents::EventType::ButtonPress;

private:
    void OnClicked() override { GameEvents::Send(Event); }
};

/// Opens a link.
class OpenLinkOnPress : public ClickAction {
public:
    /// The text of its entity when empty.
    std::string url;

    void OnStart() override;

private:
    void OnClicked() override;
};

/// Begins a mail.
class SendEmailOnPress : public ClickAction {
public:
    /// The text of its entity when empty.
    std::string emailAddress;

    void OnStart() override;

private:
    void OnClicked() override;
};

}  // namespace marivole

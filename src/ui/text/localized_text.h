#pragma once

#include <string>

#include "host/scene/entity.h"

namespace marivole {

/// Fills the text of its entity from a locale key, and again whenever the key changes.
class LocalizedText : public Component {
public:
    /// The key.
    std::string text = "[Localized Text]";

    void OnStart() override { Refresh(); }
    void OnUpdate() override;

private:
    void Refresh();

    std::string prevText;
};

}  // namespace marivole

#pragma once

#include <string>

#include "host/canvas/image.h"
#include "host/canvas/text.h"

namespace marivole {

/// An icon with a count, which is left blank unless it is positive.
class IconWithAmmount : public Component {
public:
    Ref<Text> ammountText;
    Ref<Image> icon;

    int ammount() const { return _ammount; }
    void setAmmount(int ammount) {
        _ammount = ammount;
        if (ammountText) ammountText->text = ammount > 0 ? std::to_string(ammount) : "";
    }

    const Sprite* sprite() const { return icon ? icon->sprite : nullptr; }
    void setSprite(const Sprite* sprite) {
        if (icon) icon->sprite = sprite;
    }

private:
    int _ammount = 0;
};

/// Names the icon and the caption of a template.
class SimpleIconDef : public Component {
public:
    Ref<Image> icon;
    Ref<Text> caption;
};

}  // namespace marivole

#pragma once

#include <string>

#include "host/canvas/image.h"
#include "host/canvas/text.h"

namespace marivole {

/// Makes its entity the line under a text.
class UnderlineText : public Component {
public:
    Ref<Text> text;
    /// Below the middle, as a share of the text's height.
    float verticalOffset = 0.4f;
    /// How far the line reaches past the text, in halves of the font size, and how thick it is, in font sizes.
    float horizontalMargins = 1;
    float weight = 0.1f;

    void OnStart() override { image = &entity().GetOrAdd<Image>(); }
    void OnUpdate() override;

private:
    Ref<Image> image;
};

/// Types the text of its entity out, letter by letter.
class TypewriterText : public Component {
public:
    float letterDelay = 0.1f;

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Text> text;
    std::string textToShow;
    float timer = 0;
    bool finished = false;
};

/// Keeps the text of its entity the same as another, only fainter: a shadow or a glow.
class CopyText : public Component {
public:
    Ref<Entity> copyFrom;
    /// Leaves out the first colour tag.
    bool disableRichText = false;
    bool updateColor = true;

    // These reach an entity's text on a canvas or in the world.
    static std::string getText(const Entity& t);
    static void setText(const Entity& t, const std::string& text);
    static float getTextSize(const Entity& t);
    static void setTextSize(const Entity& t, float size);
    static Color getColor(const Entity& t);
    static void setColor(const Entity& t, Color color);

    std::string removeRichText(std::string s) const;

    void OnStart() override { myText = getText(entity()); }
    void OnUpdate() override;

private:
    std::string myText;
};

}  // namespace marivole

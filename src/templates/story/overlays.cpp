/*
 * Builds three overlays for the story and tutorials: a speech bubble, a message with a picture,
 * and a dimmer with a hole in it. Each builder adds the component that runs the overlay and hands
 * it the parts it must move, fill or recolour, which start empty or at a neutral place.
 */
#include "story/narration/text_bubble.h"
#include "story/overlays/tutorial_message.h"
#include "story/overlays/ui_highlights2.h"
#include "templates/story/story_templates.h"
#include "templates/ui/frames.h"

namespace marivole {
namespace {

constexpr Color kBoysBubble = Color::Hex(0x1B4A5C);
/// Around the words of a bubble.
constexpr Vec2 kRim{20, 15};
/// From the point of a bubble up to its body; the tail ends just over the speaker's head.
constexpr float kBodyLift = 44;
constexpr float kTailLift = kBodyLift - 10;

/// One body of each colour, over one shadow.
std::vector<Ref<Entity>> AddBackgrounds(Entity& balloon) {
    // Negative margins make the body 20 wider and 15 higher than the text on each side.
    const Placement around = Placement::Stretch(-kRim.x, -kRim.y, -kRim.x, -kRim.y);
    Entity& backgrounds = AddBubble(balloon, "Backgrounds", around, kBoysBubble);
    Image& boys = *backgrounds.Find("Body")->Get<Image>();
    Image& girls = AddPicture(backgrounds, "GirlsBody", Placement::Stretch(), "bubble", Palette::kPlum);
    // Whichever colour is showing has to take the tap.
    boys.catchesPointer = girls.catchesPointer = true;
    // The order is fixed: the boys' body first, the girls' second.
    return {&boys.entity(), &girls.entity()};
}

}  // namespace

void MakeTextBubble(Entity& root) {
    UiRect::Of(root).Place(Placement::Pinned(Anchor::kBottomLeft, Vec2(0), {200, 30}));
    root.Add<UiGroup>();
    auto& bubble = root.Add<TextBubble>();

    // 44 + 15 = 59: the rim reaches 15 below the text, so the body itself ends 44 above the point.
    const float lift = kBodyLift + kRim.y;
    // Equal and opposite margins move the rectangle up without changing its height.
    Entity& box = AddRect(root, "TextRectangle", Placement::Stretch(0, lift, 0, -lift));
    Entity& balloon = AddRect(box, "Balloon");
    bubble.textRectangle = &UiRect::Of(box);
    bubble.balloon = &UiRect::Of(balloon);
    bubble.backgrounds = AddBackgrounds(balloon);

    TextStyle speech = Lettering::kSpeech;
    speech.minSize = 0;
    bubble.message = &AddCaption(balloon, "Message", Placement::Stretch(), speech, Palette::kPaper);

    // At 44 - 10 = 34, and added after the balloon, so the tail is drawn over the body's edge.
    Entity& arrow = AddRect(root, "ArrowRectangle", Spot{Anchor::kBottomLeft, {0, kTailLift}}.Sized(Vec2(0)));
    AddPicture(arrow, "Tail", Spot::Centre(), "bubble_tail");
    bubble.arrowRectangle = &UiRect::Of(arrow);
}

void MakeTutorialMessage(Entity& root) {
    MakeWindow(root, Spot::Top(154).Sized({540, 96}));
    FadeInAndOut(root);
    // The message must not stop the player from doing what it asks for.
    root.Add<UiGroup>().blocksPointer = false;
    AddBubble(root, "Paper", Placement::Stretch(), Palette::kPaper);

    auto& message = root.Add<TutorialMessage>();
    message.text =
        &AddCaption(root, "Text", Placement::Stretch(24, 10, 24, 10), Lettering::Sized(Lettering::kProse, 28));
    // Centred 18 above the top edge, so the picture stands out 46 and overlaps the paper by 10.
    message.image = &AddImage(root, "Image", Spot::Top(-18).Sized(Vec2(56)), kWhite);
    message.image->keepAspect = true;
}

void MakeDimmer(Entity& root) {
    UiRect::Of(root).Place(Placement::Stretch());
    auto& dimmer = root.Add<UIHighlights2>();
    dimmer.maskColor = Palette::kNight.WithAlpha(0.6f);

    Entity& images = AddRect(root, "Images");
    images.Add<UiGroup>();
    dimmer.background = &AddImage(images, "Background", Placement::Stretch(), dimmer.maskColor);
    dimmer.background->hasHoles = true;
    // The cut is square; this picture puts its corners back, rounded.
    dimmer.mask = &AddPicture(images, "Mask", Placement::Pinned(Anchor::kBottomLeft, Vec2(0), Vec2(0)), "hole");
    dimmer.mask->isHole = true;
}

}  // namespace marivole

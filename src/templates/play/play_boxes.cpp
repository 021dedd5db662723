/*
 * Builds the boxes shown over a level: paused, won, and the gift of free solutions. Each builder
 * makes the box component, adds the parts and stores in the component the buttons and texts that
 * it has to fill, show or answer. Parts of the won box that appear later sit in groups that are
 * switched as a whole, while its empty stars stand outside them. Buttons are placed from the lower
 * edge and most other parts from the upper one, so a change of a box's height shifts them against
 * each other.
 */
#include "screens/play/boxes/game_paused_box.h"
#include "screens/play/boxes/game_won_box_ex.h"
#include "screens/play/boxes/present_free_solutions.h"
#include "screens/play/star_rating_display.h"
#include "templates/play/play_recipes.h"
#include "templates/ui/controls.h"
#include "templates/ui/frames.h"

namespace marivole {
namespace {

constexpr float kInnerWidth = kBoxWidth - 80;
// Height of the button row above the lower edge of a box.
constexpr float kButtonRow = 88;
// Distance of the outer buttons from the middle one in the won box.
constexpr float kSideButton = 147;

// Where one star stands from the middle of its row, how large it is, and its turn in degrees.
struct StarPlace {
    Vec2 offset;
    float size;
    float tilt;
};

// Left, middle, right. The order matters, since AddStars takes the places of the second and third
// star by index. The middle star is larger and 14 units higher, and the outer ones lean in
// opposite directions.
constexpr StarPlace kStarPlaces[] = {{{-128, -14}, 100, 12}, {{0, 0}, 124, 0}, {{128, -14}, 100, -12}};

// The row has no size of its own, so the offsets count from its point. Empty and full stars are
// both made here from the same table, which is what keeps them exactly on top of each other.
UiRect& AddStarRow(Entity& parent, std::string name, Spot spot, std::string_view sprite) {
    Entity& row = AddRect(parent, std::move(name), spot.Sized(Vec2(0)));
    for (const auto& [offset, size, tilt] : kStarPlaces) {
        Image& star = AddPicture(row, "Star", Placement::Centered(Vec2(size), offset), sprite);
        star.entity().setLocalRotation(FromEuler({0, 0, tilt}));
    }
    return UiRect::Of(row);
}

Text& AddStarTarget(Entity& stars, std::string name, const StarPlace& place) {
    // Takes only the x of the star: the pills for the places 1 and 2 stand at (0, -86) and (128,
    // -86), level although the stars are not.
    const Placement placement = Placement::Centered({120, 36}, {place.offset.x, -86});
    Entity& pill = AddPicture(stars, "Target", placement, "pill_small", Palette::kPaperShade).entity();
    return AddCaption(pill, std::move(name), Placement::Stretch(8, 4, 8, 4), Lettering::kSmall);
}

// A part of the box that comes and goes as one: whatever is added below the group is shown and
// hidden with it.
Entity& AddLateGroup(Entity& box, std::string name, const Placement& placement) {
    Entity& group = AddRect(box, std::move(name), placement);
    group.Add<Widget>();
    VanishWhenInactive(group);
    return group;
}

void AddStars(Entity& root, GameWonBoxEx& box) {
    // The empty stars are there from the start, so that the box is not blank while it waits.
    constexpr Spot kMiddle = Spot::Top(388);
    AddGlow(root, kMiddle, 240, Palette::kGlow.WithAlpha(0.6f));
    UiRect& empty = AddStarRow(root, "StarsOff", kMiddle, "star_large_empty");
    // At the same point as the empty row and added after it, so the full stars cover the empty
    // ones when the group appears.
    Entity& stars = AddLateGroup(root, "Stars", kMiddle.Sized(Vec2(0)));
    AddPicture(stars, "Sparkle", Spot::Centre(-68, 42).Sized(Vec2(20)), "sparkle", Palette::kGold);
    AddPicture(stars, "Sparkle", Spot::Centre(64, 48).Sized(Vec2(14)), "sparkle", Palette::kGold);
    auto& display = stars.Add<StarRatingDisplay>();
    display.starsOff = &empty;
    display.starsOn = &AddStarRow(stars, "StarsOn", Spot::Centre(), "star_large");
    // The first star has no target text.
    box.secondStarText = &AddStarTarget(stars, "SecondStarText", kStarPlaces[1]);
    box.thirdStarText = &AddStarTarget(stars, "ThirdStarText", kStarPlaces[2]);
}

/// A tab that shows from behind the lower edge of the box.
void AddPrize(Entity& root, GameWonBoxEx& box) {
    // Centred 44 below the edge and 68 high, the group reaches from 10 to 78 below it. The tab is
    // stretched 40 further up, so that no gap opens between it and the box.
    Entity& prize = AddLateGroup(root, "FreeSolutionsBox", Spot::Bottom(-44).Sized({kInnerWidth, 68}));
    AddPicture(prize, "Tab", Placement::Stretch(0, 0, 0, -40), "bubble", Palette::kGold);
    // The right margin of 124 keeps the words off the count, whose left end is 92 + 56 / 2 = 120
    // from the right edge.
    AddLabel(prize, "Reason", Placement::Stretch(24, 8, 124, 8), "CHAPTER_PRIZE",
             Lettering::FlushLeft(Lettering::kSpeech));
    box.freeSolutionsCountText = &AddCaption(prize, "FreeSolutionsCountText",
                                             Spot{Anchor::kRight, {-92, 0}}.Sized({56, 48}), Lettering::kButton);
    AddPicture(prize, "Icon", Spot{Anchor::kRight, {-46, 0}}, "icons/bulb", Palette::kInk);
    // The Widget that AddLateGroup added, through which the box can switch the prize.
    box.freeSolutionsBox = prize.Get<Widget>();
}

void AddStock(Entity& root, PresentFreeSolutions& box) {
    Entity& stock = AddRect(root, "Stock", Spot::Bottom(296).Sized(Vec2(0)));
    AddGlow(stock, Spot::Centre(-44), 170);
    AddPicture(stock, "Disc", Spot::Centre(-44).Sized(Vec2(84)), "disc", Palette::kGold);
    AddPicture(stock, "Bulb", Spot::Centre(-44), "icons/bulb", Palette::kPaper).entity().setLocalScale(1.4f);
    // The text starts at 76 - 120 / 2 = 16 and grows to the right, so further digits do not run
    // into the disc, which ends at -44 + 42 = -2.
    box.solutionsCountText = &AddCaption(stock, "SolutionsCountText", Spot::Centre(76).Sized({120, 80}),
                                         Lettering::FlushLeft(Lettering::Sized(Lettering::kMoves, 56)));
}

}  // namespace

void BuildPausedBox(Entity& root) {
    auto& box = MakeBox<GamePausedBox>(root, {kBoxWidth, 500});
    AddRestingCat(root);
    box.levelNumberText =
        &AddCaption(root, "LevelNumberText", Spot::Top(62).Sized({kInnerWidth, 64}), Lettering::kHeading);
    AddSwitchRow(root, "MusicSwitch", Spot::Top(146), kInnerWidth, "music", "SETTINGS_MUSIC", "Music");
    AddSwitchRow(root, "SoundSwitch", Spot::Top(218), kInnerWidth, "sound", "SETTINGS_SOUND", "SoundEffects");
    AddSwitchHint(root, Spot::Top(276), kInnerWidth);
    AddDivider(root, Spot::Top(322), kInnerWidth);
    box.resumeButton = &AddPlayButton(root, "ResumeButton", Spot::Bottom(kButtonRow, 58));
    box.exitButton = &AddPaperButton(root, "ExitButton", Spot::Bottom(kButtonRow, -74), "grid");
}

void BuildWonBox(Entity& root) {
    auto& box = MakeBox<GameWonBoxEx>(root, {kBoxWidth, 664});
    // A tap beside it would close it with 0, which means retry.
    box.userCloseEvent = true;
    AddPicture(root, "Picture", Placement::TopBand(256), "won_picture");
    box.titleText = &AddCaption(root, "TitleText", Spot::Top(290).Sized({kInnerWidth, 60}), Lettering::kHeading);
    AddStars(root, box);

    // Stretched over the whole box, so that the buttons' spots still count from the box's own
    // lower edge.
    Entity& buttons = AddLateGroup(root, "Buttons", Placement::Stretch());
    box.retryButton = &AddPaperButton(buttons, "RetryButton", Spot::Bottom(kButtonRow, -kSideButton), "retry");
    box.nextButton = &AddPlayButton(buttons, "NextButton", Spot::Bottom(kButtonRow));
    box.exitButton = &AddPaperButton(buttons, "ExitButton", Spot::Bottom(kButtonRow, kSideButton), "grid");
    AddPrize(root, box);
}

// Everything but the message hangs from the lower edge, since the box loses its top when there is no message.
void BuildSolutionsBox(Entity& root) {
    MakeBox<WindowA>(root, {kBoxWidth, 540});
    // The window and the content are two components here, unlike in the other boxes.
    auto& box = root.Add<PresentFreeSolutions>();
    // Holds both the message and its divider, so that they disappear together.
    box.topMessageContainer = &AddRect(root, "TopMessageContainer", Placement::TopBand(170, 0, 40));
    box.topMessageText =
        &AddCaption(*box.topMessageContainer, "TopMessageText", Placement::Stretch(0, 26, 0, 26), Lettering::kProse);
    AddDivider(*box.topMessageContainer, Spot::Bottom(6), 240);
    AddStock(root, box);
    AddLabel(root, "Explanation", Spot::Bottom(186).Sized({kInnerWidth, 104}), "SOLUTION_EXPLAINED", Lettering::kSpeech,
             Palette::kFaintInk);

    // The use button and its disabled twin share this spot, and the box must show one of them.
    const Spot use = Spot::Bottom(77, 46);
    // Shortened by 92 and moved right by 46, the button still ends at the inner right edge and
    // leaves 92 free at the left: 76 for the close button and a gap of 16.
    constexpr float kUseWidth = kInnerWidth - 92;
    box.useSolutionsButton = &AddWideButton(root, "UseSolutionsButton", use, kUseWidth, "USE_SOLUTION");
    box.disabledUseSolutionsButton =
        &AddWideButton(root, "DisabledUseSolutionsButton", use, kUseWidth, "NO_SOLUTIONS_LEFT", Emphasis::Quiet);
    box.closeButton = &AddPaperButton(root, "CloseButton", Spot::Bottom(76, (76 - kInnerWidth) / 2), "cross");
}

}  // namespace marivole

/*
 * Builds the level selection in three templates that nest: the screen refers to the chapter grid,
 * and the grid to the level button, each by its registered path. The builders make the entities
 * and hand pointers to them to the screen, grid and button components, which do the work during
 * play. On the screen the backdrop comes first, then the headings, the place for the grids, the
 * star counter and the edge buttons, so that later ones lie on top. Headings use the coordinates
 * of the landscapes' sheet, so they keep their place in the picture on any aspect.
 */
#include "host/animation/animator.h"
#include "host/canvas/canvas.h"
#include "host/canvas/layout_group.h"
#include "host/scene/templates.h"
#include "scenery/effect_materials.h"
#include "screens/level_select/chapter_button.h"
#include "screens/level_select/chapter_view_final.h"
#include "screens/level_select/level_select_screen_final.h"
#include "screens/level_select/number_from_sprites.h"
#include "session/chapter.h"
#include "templates/landscapes/sheet.h"
#include "templates/menus/menu_recipes.h"
#include "templates/ui/dressing.h"
#include "templates/ui/frames.h"
#include "templates/ui/motion.h"
#include "ui/text/roman_numerals.h"
#include "ui/theme/themed_element.h"
#include "ui/widgets/click_actions.h"

namespace marivole {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kCell{100, 104};
constexpr Vec2 kDigit{24, 32};
// Enough for numbers up to 999.
constexpr size_t kDigitSlots = 3;
constexpr float kStarPitch = 21;
constexpr Color kBark = Color::Hex(0x5E3538);
constexpr Color kLake = Color::Hex(0x17475F);
// The glow behind an open level's tile.
constexpr float kGlowSeconds = 2.4f;
constexpr float kDimmestGlow = 0.5f;

/// A chapter's numeral stands on its sun or moon, or else in its open sky. Places are those of the landscapes' sheet.
struct ChapterHeading {
    const char* key;
    Vec2 place;
    Color numeralColor;
    Color nameColor;
};

// Indexed by chapter from 0, in the same order as kChapterPalettes.
constexpr std::array<ChapterHeading, 5> kHeadings{{{"CHAPTER_DENIAL", {168, 178}, kBark, kBark},
                                                   {"CHAPTER_ANGER", {140, 178}, Palette::kGlow, Palette::kPaper},
                                                   {"CHAPTER_BARGAINING", {352, 142}, kLake, kLake},
                                                   {"CHAPTER_DEPRESSION", {176, 130}, Palette::kGlow, Palette::kPaper},
                                                   {"CHAPTER_ACCEPTANCE", {385, 200}, kLake, kLake}}};

/// How large the landscape is drawn, compared with a phone's. A tablet shows it smaller.
float LandscapeScale() {
    // It is 1 on screens as narrow as the sheet or narrower, where the view is 540 wide. At an
    // aspect of 0.75 the view is 720 wide, which gives 0.75.
    return Sheet::kSize.x / Sheet::viewSize().x;
}

// Passes the address of the shown chapter and not its present number, so the tint can follow as
// the player moves between chapters.
void TintByShownChapter(Entity& entity, const ChapterColor& colorOf) {
    TintByChapter(entity, colorOf).chapter = &LevelSelectScreenFinal::lastChapterShown;
}

// The nearest hill but one, since the hills run from far to near.
Color OnGround(const ChapterPalette& palette) {
    return palette.hills[3];
}

// `chapter` must be a valid index into kHeadings, 0 to 4.
void AddChapterHeading(Entity& page, int chapter) {
    const ChapterHeading& heading = kHeadings[chapter];
    // The sheet counts y downwards and anchors count it upwards, hence the 1 minus. Denial's place
    // of 168, 178 becomes an anchor of about 0.31, 0.81.
    const Spot spot{{heading.place.x / Sheet::kSize.x, 1 - heading.place.y / Sheet::kSize.y}};
    // A rectangle without size, so that scaling it shrinks the numeral and the name towards the
    // heading's place, including the distance of 88 between them.
    Entity& words = AddRect(page, "Heading", spot.Sized(Vec2(0)));
    words.setLocalScale(LandscapeScale());
    AddCaption(words, "Numeral", Spot::Centre().Sized({80, 90}), Lettering::Sized(Lettering::kChapterName, 60),
               heading.numeralColor)
        .text = RomanNumerals::FromArabic(chapter + 1);
    // Placed 88 below the numeral, in units that shrink along with the words.
    AddLabel(words, "Name", Spot::Centre(0, -88).Sized({290, 64}), heading.key, Lettering::kHeading, heading.nameColor);
}

/// The strip is magnified until one step of it is a whole screen, so that each heading travels with its landscape.
UiRect& AddChapterStrip(Entity& root) {
    // Were the pitch 10 and the screen 1200 high, this would be 120: moving the strip by one pitch
    // then shifts it by exactly one screen on the display.
    const float magnification = Canvas::screenSize().y / LevelSelectScreenFinal::kChapterPitch;
    Entity& lens = AddRect(root, "ChapterNumbers", Placement());
    lens.setLocalScale(magnification);
    Entity& strip = AddRect(lens, "ChapterNumberList", Placement());
    for (int chapter = 0; chapter < std::ssize(kHeadings); ++chapter) {
        // Later chapters lie further down, so the strip has to rise to show them.
        const Vec2 offset(0, -LevelSelectScreenFinal::kChapterPitch * static_cast<float>(chapter));
        // The offset is in the strip's units and gets magnified, while the size is in the page's
        // own units, where the scale below cancels the magnification. Each page therefore covers
        // one screen, and its neighbours adjoin it.
        Entity& page = AddRect(strip, "Chapter", Placement::Centered(Canvas::screenSize(), offset));
        page.setLocalScale(1 / magnification);
        AddChapterHeading(page, chapter);
    }
    return UiRect::Of(strip);
}

UiRect& AddContents(Entity& root) {
    constexpr Spot kOnTheMeadow{{0.5f, 0.41f}};
    constexpr float kSmallest = 0.84f;
    // Five cells each way, 500 by 520, around a point 41 percent up the screen.
    Entity& contents = AddRect(root, "Contents", kOnTheMeadow.Sized(kCell * float{kColumns}));
    // Shrinks along with the landscape, but no further than 0.84: a screen with an aspect of 0.75
    // would otherwise get 0.75.
    contents.setLocalScale(std::max(LandscapeScale(), kSmallest));
    return UiRect::Of(contents);
}

void AddStarCounter(Entity& root, LevelSelectScreenFinal& screen) {
    constexpr float kWidth = 164;
    // The spot is the middle of the pill. Half its width and half the inset to the left of the
    // corner leave half an inset between its right end and the screen's edge.
    const Spot corner{Anchor::kTopRight, {-(kWidth + Spot::kCornerInset) / 2, -Spot::kCornerInset}};
    Entity& pill = AddPill(root, "StarsCaptionContainer", corner, kWidth);
    TintByShownChapter(pill, &ChapterPalette::button);
    AddPicture(pill, "Star", Spot{Anchor::kLeft, {32, 1}}, "star");
    screen.starsCaption =
        &AddCaption(pill, "StarsCaption", Placement::Stretch(52, 0, 16, 0), Lettering::kButton, Palette::kPaper);
    screen.starsCaptionContainer = &pill.Add<UiGroup>();
}

Button& AddEdgeButton(Entity& root, std::string name, Vec2 anchor, std::string_view icon) {
    Button& button = AddRoundButton(root, std::move(name), Spot::Corner(anchor), icon);
    // Buttons anchored at the top stand on the sky and take the palette's button colour; the
    // others stand on the ground. The explicit ChapterColor gives both branches one type, as one
    // is a member pointer and the other a function. The button must have a child named "Face",
    // since the result of Find is used directly.
    TintByShownChapter(*button.entity().Find("Face"), anchor.y == 1 ? ChapterColor(&ChapterPalette::button) : OnGround);
    return button;
}

void AddNumber(Entity& look, Spot spot, float scale) {
    Entity& row = AddRect(look, "Number", spot.Sized(Vec2(0)));
    // Negative, so that neighbouring digits overlap: at scale 1 they are 24 wide and follow each
    // other every 21.
    row.Add<RowLayout>().spacing.x = -3 * scale;
    auto& number = row.Add<NumberFromSprites>();
    // The index is the digit itself, so sprites[7] has to be the picture of a 7.
    for (size_t digit = 0; digit < number.sprites.size(); ++digit) {
        number.sprites[digit] = UiSprite("digits/" + std::to_string(digit));
    }
    for (size_t slot = 0; slot < kDigitSlots; ++slot) {
        // "digits/0" is just the first picture in each slot; the slots are handed to
        // NumberFromSprites together with the ten-digit pictures to choose from.
        number.digits.emplace_back(&AddPicture(row, "Digit", Placement::Centered(kDigit * scale), "digits/0", kBark));
    }
}

Entity& AddStars(Entity& look, std::string name, std::string_view sprite) {
    Entity& row = AddRect(look, std::move(name));
    for (int star = 0; star < Chapter::kMaxStars; ++star) {
        // Subtracting 1 centres a row of three, at -21, 0 and 21. Another kMaxStars would need
        // another offset here.
        AddPicture(row, "Star", Spot::Centre(kStarPitch * static_cast<float>(star - 1), -23), sprite);
    }
    return row;
}

/// Only a raised tile catches the pointer, so a locked level neither springs nor clicks.
Entity& AddTile(Entity& root, std::string name, std::string_view face) {
    Entity& look = AddRect(root, std::move(name));
    AddPicture(look, "Shadow", Spot::Centre(5, -13), "level_shadow", Palette::kNight.WithAlpha(0.4f));
    AddPicture(look, "Face", Spot::Centre(), face).catchesPointer = true;
    return look;
}

void AddPlayedLook(Entity& root, ChapterButton& button) {
    Entity& look = AddTile(root, "PlayedVersion", "level_played");
    // Covers the face and comes before the number and the stars, which stay visible on it. It is
    // an entity of its own, so the button can switch the darker tile on and off.
    button.checker = &AddPicture(look, "Checker", Spot::Centre(), "level_played_dark").entity();
    AddNumber(look, Spot::Centre(0, 9), 0.84f);
    button.starsEmpty = &AddStars(look, "StarsEmpty", "star_small_empty");
    // These lie exactly on the empty stars, so each full star that is shown hides the empty one
    // beneath it.
    button.starsFull = &AddStars(look, "StarsFull", "star_small");
    button.playedVersion = &look;
}

void AddUnlockedLook(Entity& root, ChapterButton& button) {
    Entity& look = AddTile(root, "UnlockedVersion", "level_next");
    AddNumber(look, Spot::Centre(0, 1), 0.94f);
    // Inside this look, so that the first level of a locked chapter stays dark.
    Entity& glow = AddGlow(look, Spot::Centre(), 220).entity();
    // It was added after the tile's shadow and face and would cover them; as first sibling it
    // shines from behind.
    glow.MakeFirstSibling();
    glow.Add<Animator>().SetClip(
        AnimationClip(kGlowSeconds).Looping().Fade("", ThereAndBack(kDimmestGlow, 1.0f, kGlowSeconds)));
    button.flashingStuff = &glow;
    button.unlockedVersion = &look;
}

void AddLockedLook(Entity& root, ChapterButton& button) {
    // A plain rectangle instead of AddTile, so there is no shadow and no face that catches the
    // pointer.
    Entity& look = AddRect(root, "LockedVersion");
    AddPicture(look, "Face", Spot::Centre(), "level_locked", Palette::kNight.WithAlpha(0.26f));
    AddPicture(look, "Lock", Spot::Centre(), "icons/lock", Palette::kPaper.WithAlpha(0.45f));
    button.lockedVersion = &look;
}

}  // namespace

// Makes all three looks at once, one on top of the other in the same cell. ChapterButton gets a
// pointer to each, so that it can show the one that fits its level.
void BuildLevelButton(Entity& root) {
    UiRect::Of(root).Place(Placement::Centered(kCell));
    auto& button = root.Add<ChapterButton>();
    root.Add<ThemedElement>().setEffect = ThemedElement::Effects::ButtonPress;
    root.Add<SendEventOnClick>();
    AddPlayedLook(root, button);
    AddUnlockedLook(root, button);
    AddLockedLook(root, button);
}

void BuildChapterGrid(Entity& root) {
    UiRect::Of(root).Place(Placement::Stretch());
    auto& grid = root.Add<ChapterViewFinal>();
    grid.buttonsContainer = &AddRect(root, "ButtonsContainer");
    // The button is found by path while the grid is built, so it has to be registered by then.
    grid.buttonToUse = Templates::Find("UI/ChapterButton");
    grid.numColumns = kColumns;
    // The grid takes a single number for its cells. Five columns of 100 without spacing fill the
    // 500 units of the contents.
    grid.cellSize = kCell.x;
    // The tiles' pictures bring their own margins.
    grid.spacing = 0;
}

void BuildLevelScreen(Entity& root) {
    auto& screen = MakeScreen<LevelSelectScreenFinal>(root);
    screen.backgroundImage = &AddScreenPicture(root, "BackgroundImage");
    screen.backgroundImage->material = EffectMaterials::Backed();
    screen.chapterNumberList = &AddChapterStrip(root);
    screen.contents = &AddContents(root);
    // The template is merely stored here, not placed; AddContents above made the empty rectangle
    // meant for the grids.
    screen.chapterViewPrefab = Templates::Find<ChapterViewFinal>("UI/ChapterViewFinal");
    AddStarCounter(root, screen);
    screen.topArrow = &AddEdgeButton(root, "TopArrow", Anchor::kTop, "up");
    screen.bottomArrow = &AddEdgeButton(root, "BottomArrow", Anchor::kBottom, "down");
    LeadTo(AddEdgeButton(root, "SettingsButton", Anchor::kTopLeft, "gear"), "UI/SettingsScreen");
}

}  // namespace marivole

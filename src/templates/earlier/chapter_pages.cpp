/*
 * Builds the paged chapter selection and the level selection, which share a grid of level buttons.
 * AddGrid makes that grid together with its ChapterView, and BuildGrid and BuildPage wrap it as a
 * bare grid and as a full page with pictures and a title. The screens hold these templates and the
 * button's as prefabs, so they must be registered before a screen is built. The grid starts empty;
 * just the bonus buttons are made in advance.
 */
#include "host/canvas/layout_group.h"
#include "host/scene/templates.h"
#include "screens/earlier/pages/chapter_select_screen.h"
#include "screens/earlier/pages/chapter_view.h"
#include "screens/earlier/pages/level_select_screen.h"
#include "session/chapter_themes.h"
#include "templates/earlier/earlier_recipes.h"
#include "templates/menus/menu_recipes.h"
#include "templates/play/play_recipes.h"
#include "templates/ui/frames.h"

namespace marivole {
namespace {

constexpr int kColumns = 5;
constexpr int kBonusButtons = 3;
// Five columns make cells of 100 by 104, so five rows fill the height exactly.
constexpr Vec2 kGridSize{500, 520};
// Given as a fraction of the parent, a little below its middle.
constexpr Spot kOnTheHills{{0.5f, 0.47f}};
constexpr Color kButtonTint = kDepressionPalette.hills[1];

ChapterView& AddGrid(Entity& root, const Placement& placement) {
    auto& view = root.Add<ChapterView>();
    // The button is needed at once for the bonus row below, so "UI/ChapterButton" must already be
    // registered here.
    view.buttonToUse = Templates::Find("UI/ChapterButton");
    view.buttonsContainer = &AddRect(root, "ButtonsContainer", placement);
    auto& grid = view.buttonsContainer->Add<GridLayout>();
    grid.columns = kColumns;
    // Both sides are divided by the number of columns, so changing kColumns alters the height of a
    // cell as well as its width.
    grid.cellSize = kGridSize / float{kColumns};

    // Has no size of its own; the row layout sets the buttons out around this point.
    view.bonusLevelsContainer = &AddRect(root, "BonusLevelsContainer", Spot::Corner(Anchor::kBottom).Sized(Vec2(0)));
    view.bonusLevelsContainer->Add<RowLayout>();
    // Bonus buttons start hidden, so a chapter without bonus levels needs no further step. Three
    // is the most that can be shown without making more.
    for (int i = 0; i < kBonusButtons; ++i)
        Entity::Instantiate(*view.buttonToUse, view.bonusLevelsContainer).setActive(false);
    return view;
}

void BuildGrid(Entity& root) {
    UiRect::Of(root).Place(Placement::Stretch());
    // Sets no pictures, title or unlock button on the view; those fields are filled by BuildPage
    // alone.
    AddGrid(root, kOnTheHills.Sized(kGridSize));
}

void BuildPage(Entity& root) {
    UiRect::Of(root).Place(Placement::Stretch());
    Entity& pictures = AddRect(root, "Pictures");
    pictures.Add<ClipArea>();
    // The backgrounds go in by chapter, so a child's index is its chapter's index. The clip area
    // cuts off what reaches past the page.
    for (int chapter = 0; chapter < ChapterThemes::ThemeCount(); ++chapter) {
        AddStretched(pictures, *ChapterThemes::GetChapterBackground(chapter));
    }
    ChapterView& page = AddGrid(root, kOnTheHills.Sized(kGridSize));
    page.pictures = &pictures;
    page.titleText = &AddCaption(root, "TitleText", Spot::Corner(Anchor::kTop).Sized({400, 70}), Lettering::kHeading,
                                 Palette::kPaper);
    page.unlockThisChapterButton = &AddWideButton(root, "UnlockThisChapterButton", Spot::Corner(Anchor::kBottom), 380,
                                                  "UNLOCK_CHAPTER", Emphasis::Strong, "lock");
}

void BuildChapterSelectScreen(Entity& root) {
    auto& screen = MakeScreen<ChapterSelectScreen>(root);
    // The pages' parent lies inside the night-coloured backdrop and is added before the buttons,
    // which therefore stay on top of any page.
    AddRect(AddImage(root, "Content", Placement::Stretch(), Palette::kNight).entity(), "Chapters");
    screen.chapterViewPrefab = Templates::Find<ChapterView>("UI/ChapterView");
    screen.settingsButton = &AddRoundButton(root, "SettingsButton", Spot::Corner(Anchor::kTopLeft), "gear");
    LeadTo(*screen.settingsButton, "UI/SettingsScreen");
    screen.unlockAllButton = &AddRoundButton(root, "UnlockAllButton", Spot::Corner(Anchor::kTopRight), "skip");
    screen.prevChapterButton = &AddRoundButton(root, "PrevChapterButton", Spot::Corner(Anchor::kBottomLeft), "back");
    screen.nextChapterButton =
        &AddRoundButton(root, "NextChapterButton", Spot::Corner(Anchor::kBottomRight), "forward");
    screen.unlockChapterButton =
        &AddWideButton(root, "UnlockChapterButton", Spot::Corner(Anchor::kBottom), 380, "UNLOCK_CHAPTER");
    // Lets the button fade when the screen switches it off, instead of dropping out at once.
    VanishWhenInactive(screen.unlockChapterButton->entity());
}

UiRect& AddIngredientsRow(Entity& root) {
    Entity& row = AddRect(root, "ChapterIngredientsContainer", Placement::BottomBand(90, 64));
    row.Add<RowLayout>().spacing.x = 6;
    // A single slot, with an icon and a description found by name. The icon's 62 and the text's 26
    // fill 88 of the slot's 90 units.
    Entity& slot = AddRect(row, "Ingredient", Placement::Centered({110, 90}));
    AddImage(slot, "Icon", Placement::TopBand(62), kWhite).keepAspect = true;
    AddCaption(slot, "Description", Placement::BottomBand(26), Lettering::Sized(Lettering::kSmall, 16),
               Palette::kPaper);
    return UiRect::Of(row);
}

void BuildLevelSelectScreen(Entity& root) {
    constexpr float kCounterWidth = 164;
    auto& screen = MakeScreen<LevelSelectScreen>(root);
    AddBackdrop(root);
    // Shifted 40 to the left to make room for the star counter: at 300 wide it ends 110 to the
    // right of the middle.
    screen.caption = &AddCaption(root, "Caption", Spot::Top(Spot::kCornerInset, -40).Sized({300, 70}),
                                 Lettering::kHeading, Palette::kPaper);
    // A spot gives the centre, so half the counter's width is added to keep it on the screen. Its
    // right edge ends half a corner inset from the side, since 82 - (164 + inset) / 2 = -inset /
    // 2.
    const Spot corner{Anchor::kTopRight, {-(kCounterWidth + Spot::kCornerInset) / 2, -Spot::kCornerInset}};
    Entity& counter = AddPill(root, "Stars", corner, kCounterWidth, kButtonTint);
    AddPicture(counter, "Star", Spot{Anchor::kLeft, {32, 1}}, "star");
    screen.starsCaption =
        &AddCaption(counter, "StarsCaption", Placement::Stretch(52, 0, 16, 0), Lettering::kButton, Palette::kPaper);

    // The lowest 70 units stay free for the info text, which reaches from 18 to 58. The
    // ingredients start at 64, just above it.
    screen.contents = &UiRect::Of(AddRect(root, "Contents", Placement::Stretch(0, 70, 0, 0)));
    screen.levelButtonPrefab = Templates::Find("UI/ChapterButton");
    screen.chapterViewPrefab = Templates::Find<ChapterView>("UI/ChapterViewGrid");
    screen.chapterIngredientsContainer = &AddIngredientsRow(root);
    screen.infoText =
        &AddCaption(root, "InfoText", Placement::BottomBand(40, 18, 30), Lettering::kSpeech, Palette::kGlow);
    AddBackButton(root, kButtonTint);
}

}  // namespace

// "UI/ChapterView" is the page for the chapter selection and "UI/ChapterViewGrid" the bare grid
// for the level selection. Both roots must carry a ChapterView, since the screens look them up by
// that type.
void RegisterChapterPageTemplates() {
    Templates::Register("UI/ChapterView", BuildPage);
    Templates::Register("UI/ChapterViewGrid", BuildGrid);
    Templates::Register("UI/ChapterSelectScreen", BuildChapterSelectScreen);
    Templates::Register("UI/LevelSelectScreen", BuildLevelSelectScreen);
}

}  // namespace marivole

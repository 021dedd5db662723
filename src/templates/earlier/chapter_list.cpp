/*
 * Builds the scrolling list of chapters and two kinds of item for it, one with the chapter's
 * picture and one with a row of icons. An item carries its unlocked, completed and locked looks
 * side by side in one tree, and its component holds each of them so that it can choose which to
 * show. Texts that occur in more than one look are collected in lists or separate fields, to be
 * filled alike. The list screen uses the item with the picture.
 */
#include "host/canvas/layout_group.h"
#include "host/scene/templates.h"
#include "screens/earlier/list/chapter_list_items.h"
#include "screens/earlier/list/chapter_select_screen_final.h"
#include "session/chapter_themes.h"
#include "templates/earlier/earlier_recipes.h"
#include "templates/landscapes/palettes.h"
#include "templates/menus/menu_recipes.h"
#include "templates/ui/frames.h"
#include "templates/ui/motion.h"
#include "ui/widgets/click_actions.h"

namespace marivole {
namespace {

// Against the sheet's 560 by 196 this leaves 40 units at either side and 30 in height, of which 8
// lie above the sheet and 22 below.
constexpr Vec2 kItemSize{640, 226};
/// An item leaves room around its sheet for the edge and the shadow.
constexpr Vec2 kSheetSize{560, 196};
// Where the words start beside the picture: the slot ends at 22 + 146 = 168, which leaves a gap of
// 18.
constexpr float kCardRoom = 186;
// Where the words start on an item without a picture, and the margin of its progress bar.
constexpr float kInset = 34;
constexpr int kIconSlots = 5;
constexpr float kBannerSeconds = 2.4f;
constexpr float kBannerAlpha = 0.6f;

// Pinned by its top edge, so a lower height shortens the sheet from below and the title stays in
// place.
Placement Sheet(float height = kSheetSize.y) {
    return Placement::Pinned(Anchor::kTop, {0, -8}, {kSheetSize.x, height});
}

/// Where a sheet shows the chapter's picture, or its shut window while it is locked.
Placement PictureSlot() {
    return Placement::Pinned(Anchor::kLeft, {22, 0}, {146, 172});
}

Text& AddTitle(Entity& look, float left, Color color = Palette::kInk) {
    // Pinned by the top left corner; the locked look in BuildBannerItem depends on this when it
    // centres its title.
    return AddCaption(look, "Caption", Placement::Pinned(Anchor::kTopLeft, {left, -26}, {270, 60}),
                      Lettering::FlushLeft(Lettering::kHeading), color);
}

/// An icon with a number beside it, on the lower line of a sheet.
Text& AddFigure(Entity& look, float left, std::string_view icon, Color tint) {
    Entity& figure = AddRect(look, "Figure", Placement::Pinned(Anchor::kBottomLeft, {left, 40}, {160, 44}));
    AddPicture(figure, "Icon", Spot{Anchor::kLeft, {18, 2}}, icon, tint);
    // Returns the number rather than the whole figure. The value starts at 46 to clear the icon,
    // and its parent is the figure, which AddProgress uses to move both at once.
    return AddCaption(figure, "Value", Placement::Stretch(46, 0, 0, 0), Lettering::FlushLeft(Lettering::kButton));
}

void AddTrophy(Entity& look) {
    const Spot corner{Anchor::kTopRight, {-56, -56}};
    // The medal goes in before the trophy, which shares its centre and has to lie on top.
    AddPicture(look, "Medal", corner.Sized(Vec2(64)), "disc", Palette::kGold);
    AddPicture(look, "Trophy", corner, "icons/trophy", Palette::kPaper);
}

void AddLock(Entity& parent, Spot spot) {
    AddPicture(parent, "Lock", spot, "icons/lock", Palette::kPaper.WithAlpha(0.6f)).entity().setLocalScale(1.5f);
}

Entity& AddLockedLook(Entity& root) {
    Entity& look = AddRect(root, "LockedVersion", Sheet());
    look.Add<UiGroup>();
    // Negative insets let the cover reach past the sheet, by 11 units at the bottom and by 1
    // elsewhere, so that nothing of an open sheet's edge shows round it.
    AddPicture(look, "Cover", Placement::Stretch(-1, -11, -1, -1), "panel", kDepressionPalette.hills[1]);
    return look;
}

Entity& AddOpenLook(Entity& root, std::string name, ChapterListItem2& item) {
    Entity& look = AddRect(root, std::move(name), Sheet());
    // Each call appends to the item's lists, so their order follows the order of the looks:
    // unlocked, then completed. The locked look adds a caption later but no figures.
    item.captions.emplace_back(&AddTitle(look, kCardRoom));
    item.starProgressValueTexts.emplace_back(&AddFigure(look, kCardRoom, "star", kWhite));
    // The second figure starts at 186 + 190 = 376 and is 160 wide, so it ends at 536, inside the
    // sheet's 560.
    item.progressValueTexts.emplace_back(&AddFigure(look, kCardRoom + 190, "icons/check", Palette::kTeal));
    return look;
}

Animator& AddBanner(Entity& sheet) {
    // Starts fully clear, so the sheet looks plain until the animation runs. The pulse rises to
    // 0.6 and falls back to 0 in each loop, which hides the seam.
    Image& banner = AddImage(sheet, "Banner", Placement::Stretch(), kWhite.WithAlpha(0));
    auto& pulse = banner.entity().Add<Animator>();
    pulse.SetClip(AnimationClip(kBannerSeconds).Looping().Fade("", ThereAndBack(0.0f, kBannerAlpha, kBannerSeconds)));
    return pulse;
}

void BuildBannerItem(Entity& root) {
    UiRect::Of(root).Place(Placement::Centered(kItemSize));
    root.Add<Widget>();
    root.Add<SendEventOnClick>();
    auto& item = root.Add<ChapterListItem2>();
    // One sheet serves the unlocked and the completed look, whose own entities hold just the words
    // and the trophy. The locked look is added after them and hides the sheet with its cover.
    Entity& sheet = AddPanel(root, "Sheet", Sheet());
    // Added before the pictures and the words, so that the pulse brightens the paper and not what
    // lies on it.
    item.pulseAnimator = &AddBanner(sheet);
    item.pictures = &AddRect(sheet, "Pictures", PictureSlot());
    // One picture for each theme, stacked in the same slot; a picture's place among the children
    // is its chapter's index, so nothing else may be added to this entity.
    for (int chapter = 0; chapter < ChapterThemes::ThemeCount(); ++chapter) {
        AddStretched(*item.pictures, *ChapterThemes::GetChapterIntro(chapter));
    }
    item.unlockedVersion = &AddOpenLook(root, "UnlockedVersion", item);
    item.completedVersion = &AddOpenLook(root, "CompletedVersion", item);
    AddTrophy(*item.completedVersion);

    item.lockedVersion = &AddLockedLook(root);
    AddLock(AddPicture(*item.lockedVersion, "Window", PictureSlot(), "locked_window").entity(),
            Spot{Anchor::kCenter, {0, -8}});
    Text& title = AddTitle(*item.lockedVersion, kCardRoom, Palette::kPaper);
    // Moves the title from the top to mid-height, since a locked item has no figures below it.
    // With a height of 60 this gives (60 - 196) / 2 = -68, which leaves 68 units above and below.
    title.rect().setAnchoredPosition({kCardRoom, (title.rect().height() - kSheetSize.y) / 2});
    item.captions.emplace_back(&title);
}

std::vector<Ref<Image>> AddIconSlots(Entity& look) {
    Entity& row = AddRect(look, "Ingredients", Placement::Pinned(Anchor::kTopLeft, {kInset, -88}, {300, 44}));
    auto& layout = row.Add<RowLayout>();
    layout.alignment = Anchor::kLeft;
    layout.spacing.x = 10;
    std::vector<Ref<Image>> slots;
    // Five slots of 44 with four gaps of 10 take 260 of the row's 300 units. They are made up
    // front, so an item can show at most five icons.
    for (int i = 0; i < kIconSlots; ++i) {
        slots.emplace_back(&AddImage(row, "Icon", Placement::Centered(Vec2(44)), kWhite))->keepAspect = true;
    }
    return slots;
}

void AddProgress(Entity& look, ChapterListItem& item) {
    Entity& bar =
        AddPicture(look, "ProgressBar", Placement::BottomBand(32, 20, kInset), "rounded", Palette::kPaperShade)
            .entity();
    // The filled part starts at full width, and its rectangle is handed over so that the item can
    // shorten it. The number is added after it to stay readable on top.
    item.progressFilledBar = &AddPicture(bar, "Filled", Placement::Stretch(), "rounded", Palette::kCoral).rect();
    item.progressValueText = &AddCaption(bar, "ProgressValueText", Placement::Stretch(), Lettering::kSmall);
    item.progressValueText->entity().Add<ThemedElement>().setColor = ThemedElement::Colors::Foreground;

    // AddFigure places its result on the lower line, where the bar is here. The figure is reached
    // through the value's parent and moved to the top right corner, so the left offset of 0 has no
    // effect.
    item.starsCount = AddFigure(look, 0, "star", kWhite).entity().parent();
    UiRect::Of(*item.starsCount).Place(Placement::Pinned(Anchor::kTopRight, {-20, -36}, {140, 44}));
}

void BuildIconItem(Entity& root) {
    constexpr float kCompletedHeight = 156;
    UiRect::Of(root).Place(Placement::Centered(kItemSize));
    auto& item = root.Add<ChapterListItem>();
    item.unlockedVersion = &AddPanel(root, "UnlockedVersion", Sheet());
    // The panel itself takes the theme's colour, so this sheet changes with the chapter.
    item.background = &item.unlockedVersion->Add<ThemedElement>();
    item.caption = &AddTitle(*item.unlockedVersion, kInset);
    item.ingredientContainers = AddIconSlots(*item.unlockedVersion);
    AddProgress(*item.unlockedVersion, item);

    // The completed look is shorter: 156 + 226 - 196 = 186, a sheet of 156 with the same 30 units
    // of spare height as a full item.
    item.completedVersion =
        &AddRect(root, "CompletedVersion", Placement::TopBand(kCompletedHeight + kItemSize.y - kSheetSize.y));
    Entity& sheet = AddPanel(*item.completedVersion, "Sheet", Sheet(kCompletedHeight));
    item.captionCompleted = &AddTitle(sheet, kInset);
    // Each look has its own five slots, because an icon can stand in one place of the tree only.
    item.ingredientContainersCompletedVersion = AddIconSlots(sheet);
    AddTrophy(sheet);

    item.lockedVersion = &AddLockedLook(root);
    AddLock(*item.lockedVersion, Spot{Anchor::kRight, {-70, 0}});
    item.captionLocked = &AddTitle(*item.lockedVersion, kInset, Palette::kPaper);
    item.ingredientContainersLockedVersion = AddIconSlots(*item.lockedVersion);
}

void BuildListScreen(Entity& root) {
    auto& screen = MakeScreen<ChapterSelectScreenFinal>(root);
    AddBackdrop(root);
    AddHeading(root, "CHAPTERS_TITLE", Palette::kPaper);
    // The inset of twice the corner distance keeps the list below the heading and the settings
    // button. Items go into the scroll view's content, not into the view itself.
    screen.chapterListContainer =
        AddScrollView(root, "List", Placement::Stretch(0, 0, 0, 2 * Spot::kCornerInset), 0).content;
    // The item's template must be registered before this screen is built, and its root must carry
    // a ChapterListItem2.
    screen.chapterListItemToUse = Templates::Find<ChapterListItem2>("UI/ChapterListItem2");
    LeadTo(AddRoundButton(root, "SettingsButton", Spot::Corner(Anchor::kTopLeft), "gear", kDepressionPalette.hills[1]),
           "UI/SettingsScreen");
}

}  // namespace

void RegisterChapterListTemplates() {
    Templates::Register("UI/ChapterListItem", BuildIconItem);
    Templates::Register("UI/ChapterListItem2", BuildBannerItem);
    Templates::Register("UI/ChapterSelectScreenFinal", BuildListScreen);
}

}  // namespace marivole

/*
 * Builds the pop-up boxes, the leaderboard and the debug screen as trees of entities, with one
 * builder for each registered template. A builder fills the root it is given with children and
 * hands the ones that change or react to the fields of a screen component on that root. Order
 * matters inside a builder: later siblings lie over earlier ones, and some steps look up what a
 * helper has just made. The leaderboard's rows are a template of their own, which must be
 * registered by the time the leaderboard is built.
 */
#include <fmt/format.h>

#include "host/canvas/layout_group.h"
#include "host/scene/templates.h"
#include "screens/earlier/debug_screen.h"
#include "screens/earlier/leaderboard.h"
#include "screens/earlier/level_boxes.h"
#include "screens/earlier/list/chapter_boxes.h"
#include "session/chapter_themes.h"
#include "session/game_session.h"
#include "templates/earlier/earlier_recipes.h"
#include "templates/menus/menu_recipes.h"
#include "templates/ui/frames.h"
#include "ui/boxes/notice_boxes.h"

namespace marivole {
namespace {

// Leaves 40 units free at either side of a centred row.
constexpr float kInnerWidth = kBoxWidth - 80;
// Height of the button centres above the bottom edge of a box.
constexpr float kButtonRow = 88;
// Distance from the middle button of the won box to its neighbours on either side.
constexpr float kSideButton = 147;

/// A box with a heading over a divider.
template <class T>
T& MakeTitledBox(Entity& root, float height, std::string key) {
    T& box = MakeBox<T>(root, {kBoxWidth, height});
    // The heading can be found below the root as "Heading"; BuildCongratulationsBox looks it up by
    // that name, so the two must stay in step.
    AddHeading(root, std::move(key));
    AddDivider(root, Spot::Top(118), 240);
    return box;
}

// The caption is fixed, but the name is left to the caller, since each box names its closing
// button after its own field.
Button& AddContinueButton(Entity& parent, std::string name) {
    return AddWideButton(parent, std::move(name), Spot::Bottom(77), 280, "BUTTON_CONTINUE");
}

void BuildLostBox(Entity& root) {
    auto& box = MakeTitledBox<GameLostBox>(root, 290, "TRY_AGAIN");
    box.userCloseEvent = true;
    // The negative first value lifts the cat's centre 29 units above the top edge, so that it sits
    // on the box rather than in it.
    AddPicture(root, "Cat", Spot::Top(-29, 150), "resting_cat");
    // The offsets of -70 and 70 keep the pair centred; change them together.
    box.backButton = &AddPaperButton(root, "BackButton", Spot::Bottom(kButtonRow, -70), "grid");
    box.retryButton = &AddPaperButton(root, "RetryButton", Spot::Bottom(kButtonRow, 70), "retry");
}

void BuildWonBox(Entity& root) {
    auto& box = MakeBox<GameWonBox>(root, {kBoxWidth, 500});
    box.userCloseEvent = true;
    // The picture takes the top 256 units. The heading is 60 high and centred at 296, so it starts
    // at 266 and clears the picture by 10.
    AddPicture(root, "Picture", Placement::TopBand(256), "won_picture");
    AddLabel(root, "Heading", Spot::Top(296).Sized({kInnerWidth, 60}), "WELL_DONE", Lettering::kHeading);
    box.backButton = &AddPaperButton(root, "BackButton", Spot::Bottom(kButtonRow, -kSideButton), "grid");
    box.nextButton = &AddPlayButton(root, "NextButton", Spot::Bottom(kButtonRow));
    // This button starts bare and gets its look from two pictures. The face goes in first so that
    // the star lies on top of it.
    box.starButton = &AddButton(root, "StarButton", Spot::Bottom(kButtonRow, kSideButton).Sized(Vec2(76)));
    AddPicture(box.starButton->entity(), "Face", Spot::Centre(), "round_button_paper");
    AddPicture(box.starButton->entity(), "Star", Spot::Centre(), "star");
}

Button& AddGradeButton(Entity& root, int grade) {
    // Grade 3 sits in the middle and the others spread out from it: grade 1 lands at 86 * -2 =
    // -172, grade 5 at 172. With buttons 76 wide, a step of 86 leaves gaps of 10.
    const Spot spot = Spot::Bottom(kButtonRow, 86 * static_cast<float>(grade - 3));
    Button& button = AddButton(root, fmt::format("ButtonDiff{}", grade), spot.Sized(Vec2(76)));
    AddPicture(button.entity(), "Face", Spot::Centre(), "round_button_paper");
    // The digit is a picture named after the grade, so a new grade needs its own sprite under
    // "digits/".
    AddPicture(button.entity(), "Digit", Spot::Centre(), fmt::format("digits/{}", grade), Palette::kInk);
    return button;
}

void BuildDifficultyBox(Entity& root) {
    auto& box = MakeTitledBox<GameWonBoxDiffRating>(root, 290, "DIFFICULTY_QUESTION");
    int grade = 0;
    // The list holds the addresses of the box's fields, so writing through each pointer fills the
    // field itself. The grade is raised before use, which gives the first field grade 1 and the
    // last grade 5.
    for (auto* button : {&box.buttonDiff1, &box.buttonDiff2, &box.buttonDiff3, &box.buttonDiff4, &box.buttonDiff5}) {
        *button = &AddGradeButton(root, ++grade);
    }
}

void BuildPausedOptionsBox(Entity& root) {
    auto& box = MakeTitledBox<GamePausedOptionsBox>(root, 480, "PAUSED");
    // The two switch rows stand 72 apart, at 180 and 252, and the hint follows at 314; a further
    // row means moving the hint and raising the box's height.
    box.musicButton =
        &AddSwitchRow(root, "MusicButton", Spot::Top(180), kInnerWidth, "music", "SETTINGS_MUSIC", "Music");
    box.sfxButton =
        &AddSwitchRow(root, "SfxButton", Spot::Top(252), kInnerWidth, "sound", "SETTINGS_SOUND", "SoundEffects");
    AddSwitchHint(root, Spot::Top(314), kInnerWidth);
    box.okButton = &AddContinueButton(root, "OkButton");
}

void BuildLockedBox(Entity& root) {
    // Two components share this root: MessageBox owns the button, while ChapterLockedBox holds the
    // text. The caption gets no words here.
    auto& box = MakeBox<MessageBox>(root, {kBoxWidth, 400});
    AddPicture(root, "Disc", Spot::Top(80).Sized(Vec2(84)), "disc", Palette::kGold);
    AddPicture(root, "Lock", Spot::Top(80), "icons/lock", Palette::kPaper).entity().setLocalScale(1.4f);
    root.Add<ChapterLockedBox>().messageText =
        &AddCaption(root, "MessageText", Spot::Top(202).Sized({kInnerWidth, 130}), Lettering::kProse);
    box.okButton = &AddContinueButton(root, "OkButton");
}

Entity& AddReward(Entity& root) {
    // The root has no size, so the children's offsets count from a single point. The disc spans
    // -86 to -14 and the amount 0 to 120, which leaves a gap of 14 between them.
    Entity& reward = AddRect(root, "RewardRoot", Spot::Bottom(80).Sized(Vec2(0)));
    AddPicture(reward, "Disc", Spot::Centre(-50).Sized(Vec2(72)), "disc", Palette::kGold);
    AddPicture(reward, "Bulb", Spot::Centre(-50), "icons/bulb", Palette::kPaper);
    // The amount is written once, while the box is built, from the same constant that GameSession
    // exposes, so the figure shown follows that constant.
    AddCaption(reward, "Amount", Spot::Centre(60).Sized({120, 60}), Lettering::FlushLeft(Lettering::kMoves)).text =
        fmt::format("+{}", GameSession::unlockBonusReward);
    return reward;
}

void BuildCongratulationsBox(Entity& root) {
    // NoticeBox and CongratulationsSmallBox sit on the same root and share its parts. The message
    // is known to the first as a text and to the second as the localized text on the same entity,
    // through which its key can be swapped.
    auto& window = MakeTitledBox<NoticeBox>(root, 390, "WELL_DONE");
    auto& box = root.Add<CongratulationsSmallBox>();
    box.title = root.Find("Heading")->Get<LocalizedText>();
    window.message = &AddLabel(root, "Message", Spot::Top(200).Sized({kInnerWidth, 110}), "UNLOCK_CHAPTER_DETAILS",
                               Lettering::kProse);
    box.message = window.message->entity().Get<LocalizedText>();
    box.rewardRoot = &AddReward(root);
    // The reward starts hidden; whoever grants one has to switch it on.
    box.rewardRoot->setActive(false);
    box.buttonRoot = &AddRect(root, "ButtonRoot");
    // Both components point at one button, so it serves as the default and as the confirming one.
    box.defaultButton = window.confirmButton = &AddContinueButton(*box.buttonRoot, "DefaultButton");
    // This search has to follow the line that adds the button, because the caption is part of the
    // button and is found below its root.
    box.buttonCaption = box.buttonRoot->FindBelow<LocalizedText>();
}

void BuildLeaderboardEntry(Entity& root) {
    UiRect::Of(root).Place(Placement::Centered({kInnerWidth, 52}));
    root.Add<UiGroup>();
    auto& entry = root.Add<LeaderboardEntry>();
    AddPicture(root, "Face", Placement::Stretch(), "rounded", Palette::kPaperShade);
    // The columns are fractions of the row's width: rank up to 0.16, player from 0.18 to 0.78,
    // level from 0.8. The gaps of 0.02 keep long texts apart.
    entry.captionRank =
        &AddCaption(root, "CaptionRank", Placement::Between({0, 0}, {0.16f, 1}), Lettering::kButton, Palette::kTeal);
    entry.captionPlayer = &AddCaption(root, "CaptionPlayer", Placement::Between({0.18f, 0}, {0.78f, 1}),
                                      Lettering::FlushLeft(Lettering::kButton));
    entry.captionLevel = &AddCaption(root, "CaptionLevel", Placement::Between({0.8f, 0}, {1, 1}), Lettering::kButton);
}

void BuildLeaderboard(Entity& root) {
    constexpr int kPlaces = 5;
    auto& box = MakeTitledBox<NoticeBox>(root, 590, "LEADERBOARD_TITLE");
    box.confirmButton = &AddContinueButton(root, "ConfirmButton");
    root.Add<Leaderboard>();
    // The insets leave 590 - 132 - 140 = 318 units for the rows. Five rows of 52 with four gaps of
    // 8 need 292, so a sixth place would not fit without a taller box.
    Entity& list = AddRect(root, "Entries", Placement::Stretch(0, 132, 0, 140));
    list.Add<ColumnLayout>().spacing.y = 8;
    // Ranks count from 1, and the row's position in the column follows the order in which it is
    // made.
    for (int rank = 1; rank <= kPlaces; ++rank)
        Templates::Instantiate("UI/LeaderboardEntry", &list)->Get<LeaderboardEntry>()->rank = rank;
}

/// Pale and out of reach, since it would do nothing.
Button& AddIdleButton(Entity& panel, std::string name, float down, std::string key) {
    Button& button =
        AddWideButton(panel, std::move(name), Spot::Top(down), kInnerWidth, std::move(key), Emphasis::Quiet);
    // The group comes with the wide button; this line relies on AddWideButton having added it to
    // the button's entity.
    UiGroup& group = *button.entity().Get<UiGroup>();
    group.setAlpha(0.6f);
    group.interactable = false;
    return button;
}

InputField& AddField(Entity& panel, std::string name, float down) {
    // The outer picture shows as a border 2 units wide, since the paper laid over it is inset by 2
    // on each side.
    Entity& frame =
        AddPicture(panel, std::move(name), Spot::Top(down).Sized({120, 52}), "rounded", Palette::kRule).entity();
    AddPicture(frame, "Paper", Placement::Stretch(2), "rounded", Palette::kPaper);
    auto& field = frame.Add<InputField>();
    field.display = &AddCaption(frame, "Text", Placement::Stretch(), Lettering::kButton);
    // The field starts with a number in it, so reading it before anything is typed gives "1"
    // rather than an empty text.
    field.setText("1");
    return field;
}

// Takes up its place without any words; the screen fills it in when there is something to say.
Text& AddWarning(Entity& panel, std::string name, float down) {
    return AddCaption(panel, std::move(name), Spot::Top(down).Sized({kInnerWidth, 24}), Lettering::kSmall,
                      Palette::kWarning);
}

void BuildDebugScreen(Entity& root) {
    auto& screen = MakeScreen<DebugScreen>(root);
    // Indices count from 0, so this is the third chapter's background. It goes in before the panel
    // to lie behind it.
    AddStretched(root, *ChapterThemes::GetChapterBackground(2));
    AddHeading(root, "DEBUG_TITLE", Palette::kPaper);
    Entity& panel = AddPanel(root, "Panel", Placement::Centered({kBoxWidth, 620}, {0, -40}));
    screen.chapterToUnlock = &AddField(panel, "ChapterToUnlock", 60);
    screen.unlockChapterButton = &AddIdleButton(panel, "UnlockChapterButton", 136, "UNLOCK_CHAPTER");
    screen.unlockAllChaptersButton = &AddIdleButton(panel, "UnlockAllChaptersButton", 222, "UNLOCK_ALL");
    screen.freeSolutionsButton = &AddIdleButton(panel, "FreeSolutionsButton", 308, "DEBUG_SOLUTIONS");
    screen.chapterWarningText = &AddWarning(panel, "ChapterWarningText", 362);
    // Chapters stand above the divider and achievements below it. The last warning is centred at
    // 590 and 24 high, so it ends at 602, within the panel's 620.
    AddDivider(panel, Spot::Top(390), kInnerWidth);
    screen.achievementToUnlock = &AddField(panel, "AchievementToUnlock", 456);
    screen.unlockAchievementButton = &AddIdleButton(panel, "UnlockAchievementButton", 532, "ACHIEVEMENTS_TITLE");
    screen.achievementWarningText = &AddWarning(panel, "AchievementWarningText", 590);
    AddBackButton(root, Palette::kTeal);
}

}  // namespace

// These names are the keys that Templates::Find and Instantiate use, so renaming one means
// changing each place that asks for it.
void RegisterEarlierBoxTemplates() {
    Templates::Register("UI/GameLostBox", BuildLostBox);
    Templates::Register("UI/GameWonBox", BuildWonBox);
    Templates::Register("UI/GameWonBoxDiffRating", BuildDifficultyBox);
    Templates::Register("UI/GamePausedOptionsBox", BuildPausedOptionsBox);
    Templates::Register("UI/ChapterLockedBox", BuildLockedBox);
    Templates::Register("UI/CongratulationsSmallBox", BuildCongratulationsBox);
    Templates::Register("UI/LeaderboardEntry", BuildLeaderboardEntry);
    Templates::Register("UI/Leaderboard", BuildLeaderboard);
    Templates::Register("UI/DebugScreen", BuildDebugScreen);
}

}  // namespace marivole

/*
 * Recipes for the dimmer, the message boxes and the loading indicator, registered by name at the
 * end. A recipe first makes its root a window, then adds effects and children, and stores pointers
 * to those children that the window has fields for. Later children lie over earlier ones, so
 * backdrops and panels go in before texts and buttons. The boxes share one width, margin and
 * button row.
 */
#include <fmt/format.h>

#include "host/canvas/layout_group.h"
#include "host/scene/templates.h"
#include "templates/ui/controls.h"
#include "templates/ui/frames.h"
#include "templates/ui/ui_templates.h"
#include "ui/boxes/achievements_box.h"
#include "ui/boxes/confirmation_box.h"
#include "ui/boxes/loading_thingy.h"
#include "ui/effects/blur.h"
#include "ui/effects/inactive_effects.h"
#include "ui/widgets/click_actions.h"

namespace marivole {
namespace {

constexpr float kMargin = 40;
// 492 less 40 on both sides leaves 412.
constexpr float kInnerWidth = kBoxWidth - 2 * kMargin;
// The middle of the row is 40 + 74 / 2 = 77 up, which keeps the margin free below a button and
// puts its top at 114.
constexpr Spot kButtonRow = Spot::Bottom(kMargin + kWideButtonHeight / 2);

Button& AddContinueButton(Entity& parent, std::string name) {
    return AddWideButton(parent, std::move(name), kButtonRow, 280, "BUTTON_CONTINUE");
}

void BuildDimmer(Entity& root) {
    WindowA& dimmer = MakeWindow(root);
    dimmer.fitToParent = true;
    dimmer.userCloseEvent = true;
    FadeInAndOut(root);
    root.Add<BlurredBackground>();

    Entity& backdrop = AddRect(root, "Blur");
    backdrop.Add<RawImage>();
    BlurElement& blur = backdrop.Add<BlurElement>();
    // Without a border the blurred picture lies exactly on the sharp one that it fades in over.
    blur.extraBorders = 0;
    blur.numPasses = 3;
    backdrop.Add<UseElementBlur>();
    // Added after the blurred picture, so that it tints it from above.
    AddImage(root, "Veil", Placement::Stretch(), Palette::kDusk.WithAlpha(0.55f));
}

void BuildConfirmationBox(Entity& root) {
    // It only fades: its backdrop would grow with it.
    auto& box = MakeWindow<ConfirmationBox>(root, Placement::Centered({kBoxWidth, 372}));
    FadeInAndOut(root);
    // A tap beside it would run neither of its actions.
    box.userCloseEvent = true;
    box.blackBackground = &AddImage(root, "BlackBackground", Placement(), Palette::kNight.WithAlpha(0.7f));
    AddPanel(root, "Panel", Placement::Stretch());
    AddDivider(root, Spot::Top(46), 240);
    // The insets run left, bottom, right, top: 132 at the bottom clears the buttons, whose top is
    // at 114, and 72 at the top clears the divider at 46.
    box.message = &AddCaption(root, "Message", Placement::Stretch(kMargin, 132, kMargin, 72), Lettering::kProse);

    constexpr float kGap = 16;
    // (412 - 16) / 2 = 198, so two buttons and the gap fill the row exactly.
    constexpr float kButtonWidth = (kInnerWidth - kGap) / 2;
    Entity& row = AddRect(root, "Buttons", kButtonRow.Sized({kInnerWidth, kWideButtonHeight}));
    row.Add<RowLayout>().spacing.x = kGap;
    // The row's layout places both buttons, hence their empty spots.
    box.cancelButton = &AddWideButton(row, "CancelButton", {}, kButtonWidth, "BUTTON_CANCEL", Emphasis::Quiet);
    box.okButton = &AddWideButton(row, "OkButton", {}, kButtonWidth, "BUTTON_OK");
    // AddButton has already attached the sender. This changes the event for OK alone; Cancel keeps
    // the usual one.
    box.okButton->entity().Get<SendEventOnClick>()->Event = GameEvents::EventType::ConfirmationPress;
    box.continueButton = &AddContinueButton(root, "ContinueButton");
    // It stands in the same place as the row of two, so it starts hidden, and only one of them
    // should show at a time.
    box.continueButton->entity().setActive(false);
}

void BuildChapterCompleteMessage(Entity& root) {
    auto& box = MakeBox<ChapterCompleteMessage>(root, {kBoxWidth, 470});
    AddGlow(root, Spot::Top(96), 190);
    AddPicture(root, "Star", Spot::Top(96), "star_large");
    // 470 - 132 - 160 leaves 178 for the column, of which the two captions take 70 + 80 = 150.
    Entity& texts = AddRect(root, "Texts", Placement::Stretch(kMargin, 132, kMargin, 160));
    texts.Add<ColumnLayout>();
    box.chapterCompleteText =
        &AddCaption(texts, "ChapterCompleteText", Placement::Centered({kInnerWidth, 70}), Lettering::kHeading);
    box.chapterAvailableText = &AddCaption(texts, "ChapterAvailableText", Placement::Centered({kInnerWidth, 80}),
                                           Lettering::Sized(Lettering::kSpeech, 28));
    box.confirmButton = &AddContinueButton(root, "ConfirmButton");
}

void BuildRewardBox(Entity& root) {
    // It stands alone between two screens, so it comes and goes as they do.
    auto& box = MakeWindow<FreemiumToPremiumRewardBox>(root, Placement::Centered({kBoxWidth, 440}));
    PassThroughBlack(root);
    // Far larger than the window, so that it also covers the screen around the box. It must go in
    // before the panel, or it would hide it.
    AddImage(root, "Backdrop", Placement::Centered(Vec2(4000)), Palette::kDusk);
    AddPanel(root, "Panel", Placement::Stretch());
    AddHeading(root, "REWARD_TITLE");
    AddDivider(root, Spot::Top(118), 240);
    box.message = &AddLabel(root, "Message", Placement::Stretch(kMargin, 132, kMargin, 140), "REWARD_MESSAGE",
                            Lettering::Sized(Lettering::kProse, 28));
    box.confirmButton = &AddContinueButton(root, "ConfirmButton");
}

Widget& AddAchievementLine(Entity& list) {
    Entity& line = AddRect(list, "Line", Placement::Centered({kInnerWidth, 48}));
    Widget& widget = line.Add<Widget>();
    // Both badges stand on this one spot, since the switch shows either the one or the other.
    const Spot badge{Anchor::kLeft, {20, 0}};
    auto& badges = line.Add<ObjectSwitchWidgetInactive>();
    badges.active = {&AddPicture(line, "Won", badge, "icons/trophy", Palette::kGold).entity()};
    badges.inactive = {&AddPicture(line, "Locked", badge, "icons/lock", Palette::kFaintInk).entity()};
    line.Add<FadeInactive>().inactiveAlpha = 0.55f;
    // Begins at 56, clear of the badge centred at 20.
    AddCaption(line, "Title", Placement::Stretch(56, 0, 0, 0),
               Lettering::FlushLeft(Lettering::Sized(Lettering::kButton, 22)));
    return widget;
}

void BuildAchievementsBox(Entity& root) {
    auto& box = MakeBox<AchievementsBox>(root, {kBoxWidth, 790});
    AddHeading(root, "ACHIEVEMENTS_TITLE");
    Entity& list = AddRect(root, "List", Placement::Stretch(kMargin, 132, kMargin, 104));
    list.Add<ColumnLayout>();
    box.lineTemplate = &AddAchievementLine(list);
    // The sample line sits in the list itself, so it is switched off to keep it from showing as an
    // entry.
    box.lineTemplate->entity().setActive(false);
    box.confirmButton = &AddContinueButton(root, "ConfirmButton");
}

void BuildLoadingIndicator(Entity& root) {
    // At the 15 frames a second set below, one round lasts 12 / 15 = 0.8 seconds.
    constexpr int kFrames = 12;
    auto& loading = MakeWindow<LoadingThingy>(root, Placement::Centered({kBoxWidth, 220}));
    // Without this, a tap beside the indicator would close it.
    loading.userCloseEvent = true;
    FadeInAndOut(root);
    AddGlow(root, Spot::Centre(), 260, Palette::kGlow.WithAlpha(0.3f));
    loading.indicator = &AddPicture(root, "Indicator", Spot::Centre(), "loading/00");
    loading.message = &AddCaption(root, "Message", Placement::BottomBand(44), Lettering::kSpeech, Palette::kPaper);
    loading.framesPerSecond = 15;
    // The numbers have two digits, so the names run from loading/00 to loading/11.
    for (int frame = 0; frame < kFrames; ++frame)
        loading.frames.push_back(UiSprite(fmt::format("loading/{:02}", frame)));
}

}  // namespace

void RegisterBoxTemplates() {
    Templates::Register("UI/ModalsBackground", BuildDimmer);
    Templates::Register("UI/ConfirmationBox", BuildConfirmationBox);
    Templates::Register("UI/ChapterCompleteMessage", BuildChapterCompleteMessage);
    Templates::Register("UI/FreemiumToPremiumRewardBox", BuildRewardBox);
    Templates::Register("UI/AchievementsBox", BuildAchievementsBox);
    Templates::Register("UI/LoadingThingy", BuildLoadingIndicator);
}

}  // namespace marivole

/*
 * Fills the table that ties each game event to a sound, a volume and, for music, an argument.
 * Small helpers turn a short name into a path under "Audio/" and set the fields that a kind of
 * track needs, so the table itself holds just event, name and loudness. The chapter pieces follow
 * in a loop, because they share one event and differ by argument.
 */
#include "ui/sound/sound_scheme.h"

#include <array>

#include <fmt/format.h>

#include "templates/ui/ui_templates.h"

namespace marivole {
namespace {

using enum GameEvents::EventType;
using Track = SoundScheme::TrackInformation;

// All effects are rendered equally loud, and so is all music: the balance is set here. What a character causes mostly
// sounds twice at once, one time for each child, so it is never louder than `kSoft`.
constexpr float kMusic = 0.5f;
constexpr float kFaint = 0.15f;
constexpr float kSoft = 0.42f;
constexpr float kClear = 0.55f;
constexpr float kFestive = 0.7f;

constexpr std::array kChapterPieces{"denial", "anger", "bargaining", "depression", "acceptance"};

// `args` tells apart tracks of the same event; the menu pieces leave it empty, as their events
// have one track each.
Track Music(GameEvents::EventType event, std::string_view piece, std::string args = {}) {
    return {.Event = event,
            .args = std::move(args),
            .clip = AudioClip(fmt::format("Audio/music/{}", piece)),
            .volume = kMusic,
            .isMusic = true};
}

Track Effect(GameEvents::EventType event, std::string_view name, float volume) {
    return {.Event = event, .clip = AudioClip(fmt::format("Audio/effects/{}", name)), .volume = volume};
}

/// Plays any of the files `name`_1 to `name`_`count`.
Track VariedEffect(GameEvents::EventType event, std::string_view name, int count, float volume) {
    // `clip` stays unset and the files go into `alternatives`, counted from 1: "step" with a count
    // of 4 gives "Audio/effects/step_1" to "Audio/effects/step_4". A count above the number of
    // files would name clips that do not exist.
    Track track{.Event = event, .volume = volume};
    for (int i = 1; i <= count; ++i) track.alternatives.emplace_back(fmt::format("Audio/effects/{}_{}", name, i));
    return track;
}

}  // namespace

void FillSoundScheme(SoundScheme& scheme) {
    // Replaces whatever the scheme held, so the chapter music has to be added after this.
    scheme.tracks = {
        Effect(Swipe, "swipe", kFaint),
        VariedEffect(Moving, "step", 4, kSoft),
        VariedEffect(HitBox, "bump", 3, kSoft),
        VariedEffect(PushingBox, "push", 2, kSoft),
        Effect(Spawned, "appear", kSoft),
        Effect(Fall, "fall", kSoft),
        Effect(EnterPortal, "portal", kSoft),
        Effect(ReachedFinish, "finish", kSoft),
        Effect(BoardButtonPressed, "switch", kSoft),
        VariedEffect(CatMeaow, "meow", 2, kSoft),

        Effect(ButtonPress, "press", kClear),
        Effect(ConfirmationPress, "confirm", kClear),
        Effect(GameplayPaused, "pause", kClear),
        Effect(UndoTick, "undo_tick", kSoft),
        Effect(TooltipShown, "tooltip", kSoft),

        Effect(LevelCompleted, "level_won", kFestive),
        Effect(RewardOneStar, "star_1", kClear),
        Effect(RewardTwoStars, "star_2", kClear),
        Effect(RewardThreeStars, "star_3", kFestive),
        Effect(ChapterUnlock, "chapter_unlocked", kClear),

        Music(MainMenuEntered, "menu"),
        Music(ChapterSelectEntered, "menu"),
    };
    // The position in kChapterPieces decides the chapter: index 0 makes "chapter1" play "denial",
    // and index 4 makes "chapter5" play "acceptance". Reordering the array moves the music.
    for (size_t i = 0; i < kChapterPieces.size(); ++i) {
        scheme.tracks.push_back(Music(GameplayEntered, kChapterPieces[i], fmt::format("chapter{}", i + 1)));
    }
}

}  // namespace marivole

/*
 * Chooses the clip that a character's figure plays and the moment it starts. Clips are requested
 * through SetAnim, which starts them at once or after movementDelay; when one completes,
 * OnMovementAnimationCompleted may chain the next, so a push intro leads to pushing. OnUpdate runs
 * a timer while the character stands, and when it expires DoIdleEvent picks a random idle. A
 * skeleton hangs under a separate avatar entity, which stays behind during an ordinary glide while
 * the walk clip carries the figure; SyncAvatarWithPlayer has to bring the two together before a
 * glide and whenever the pose is reset.
 */
#include <array>

#include "host/animation/animator.h"
#include "host/animation/skeleton_animation.h"
#include "host/animation/tween.h"
#include "host/core/random.h"
#include "host/core/strings.h"
#include "host/core/time.h"
#include "rules/player.h"
#include "rules/the_game.h"
#include "scenery/faders/shader_faders.h"
#include "session/game_events.h"
#include "session/game_session.h"

namespace marivole {
namespace {

constexpr std::string_view kStanding = "01.idle fix";
constexpr float kStandingPoseTime = 0.1f;
constexpr float kPushIntroTimeScale = 0.7f;
constexpr float kPushingTimeScale = 2;
constexpr float kExitTimeScale = 2;
// Seconds that OnUpdate would have to count up before idling resumes, more than eleven days. In
// practice the completion of a later clip puts the timer back to 0.
constexpr float kNoIdlingWhilePushing = -1000000;
constexpr float kShortestIdleWait = 0.6f;
constexpr float kLongestIdleWait = 1.8f;
/// The tear after a push comes sooner than other idles.
constexpr float kTearingWaitScale = 0.5f;
constexpr float kShortestBlinking = 1.4f;
constexpr float kLongestBlinking = 2;
constexpr int kTurnsRoundOnceIn = 5;
/// In cells.
constexpr float kWithinReach = 1.05f;

/// The animations that belong to one direction.
struct DirectedNames {
    // Searched for inside clip names by NamesLike. The leading space makes "14b.pushing left"
    // match, but not "walk_left_to_sit".
    std::string_view word;
    std::string_view pushIntro;
    std::string_view pushing;
    std::string_view pushOutro;
    std::string_view catSitsDown;
};

// The order left, right, up, down is fixed: NamesToward picks a row by number, and NamesLike falls
// back on row 1.
constexpr std::array<DirectedNames, 4> kDirected{{
    {" left", "14a.push left in", "14b.pushing left", "14c.push left ex", "walk_left_to_sit"},
    {" right", "15a.push right in", "15b.pushing right", "15c.push right ex", "idle_fix"},
    {" up", "16a.push up in", "16b.pushing up", "16c.push up ex", "walk_up_to_sit"},
    {" down", "17a.push down in", "17b.pushing down", "17c.push down ex", "walk_down_to_sit"},
}};

// Sideways wins over up and down: (-1, 1) gives row 0, (0, 1) row 2. A zero step ends up in the
// last row, down.
const DirectedNames& NamesToward(Vec2 step) {
    return kDirected[step.x < 0 ? 0 : step.x > 0 ? 1 : step.y > 0 ? 2 : 3];
}

// A name with none of the four words gets the row for right.
const DirectedNames& NamesLike(std::string_view name) {
    const auto* found =
        std::ranges::find_if(kDirected, [name](const auto& names) { return Contains(name, names.word); });
    return found == kDirected.end() ? kDirected[1] : *found;
}

// The space after the word matters: "01.idle fix left" is an idle here, while the cat's "idle_fix"
// is not and so takes the other branches of TimeScaleOf and OnMovementAnimationCompleted.
bool IsIdle(std::string_view name) {
    return Contains(name, "idle ");
}
// "push " covers intros and outros but not "14b.pushing left", where the letters go on without a
// space.
bool IsWalk(std::string_view name) {
    return Contains(name, "walk ") || Contains(name, "push ");
}
bool IsPushIntro(std::string_view name) {
    return Contains(name, "push ") && Contains(name, " in");
}
bool IsPushOutro(std::string_view name) {
    return Contains(name, "push ") && Contains(name, " ex");
}

// The roll must not be negative, since the cast would turn it into a huge index before the
// remainder is taken. A roll of 7 among three names gives 7 % 3 = 1, the second name.
template <size_t Count>
std::string Pick(const char* const (&names)[Count], int roll) {
    return names[static_cast<size_t>(roll) % Count];
}

bool InCutscene(const TheGame* game) {
    return game && game->cutsceneMode();
}

}  // namespace

void Player::OnStart() {
    entity().setLocalScale(1);
    // Fades the figure in; Die runs the same dissolve from 1 to 0, so a restarted character has to
    // be brought back.
    for (DissolveTexture* dissolve : entity().FindAllBelow<DissolveTexture>()) dissolve->SetFrom(0, 1);
    _isDead = false;
    nextPosition = position();
    _blendTextures = entity().Get<BlendTextures>();
    ResetIdleEventTime();
    _animator = entity().FindBelow<Animator>();
    // Must be looked up before DetachAvatar, which moves the skeleton out from below this entity.
    // Without a skeleton there is no avatar, and clip names go to the Animator as triggers.
    _skeletonAnimation = entity().FindBelow<SkeletonAnimation>();
    if (_skeletonAnimation) DetachAvatar();
    ResetPose();
    if (lightSpot) lightSpot->setActive(false);
    if (kind == Kind::Boy) _isFacingLeft = false;
    SetAnim(addAnimDirStr(kStanding), true);
}

// Makes the avatar a sibling of this entity, so that tweens of the entity's position or scale no
// longer drag the figure along. Keep::Local preserves the figure's offset within its new parent.
void Player::DetachAvatar() {
    _playerAvatar = &Entity::Create(entity().name + "' avatar");
    _playerAvatar->SetParent(entity().parent());
    _skeletonAnimation->entity().parent()->SetParent(_playerAvatar, Keep::Local);
    SyncAvatarWithPlayer();
}

void Player::OnUpdate() {
    if (_isDead || _isDieing || IsMoving() || (game && game->ended()) || InCutscene(game)) return;
    // Two timers work in turn: a negative _readyToIdleTimer holds idling back altogether, and once
    // it has reached 0 _idleTimer counts up to _idleEventTime. Neither advances while the
    // character moves or a cutscene runs.
    if (_readyToIdleTimer < 0) {
        _readyToIdleTimer += Time::delta();
        return;
    }
    _idleTimer += Time::delta();
    if (_idleTimer <= _idleEventTime) return;
    // Has to come before DoIdleEvent, which lengthens the new wait by the duration of the chosen
    // clip; afterwards it would wipe that out.
    ResetIdleEventTime();
    DoIdleEvent();
}

// No walk carries the figure through a portal or on a raft, so there the avatar follows.
void Player::OnLateUpdate() {
    if (!_playerAvatar) return;
    if (isTeleporting) _playerAvatar->setLocalScale(entity().localScale());
    // In an ordinary glide both flags are false, and the avatar stays at the cell where the step
    // began until ResetPose syncs it.
    if (isTeleporting || _finishedMoving) _playerAvatar->setPosition(position());
}

// The avatar is not below this entity, so it would outlive the player if it were not destroyed
// here.
void Player::OnDestroy() {
    if (_playerAvatar) _playerAvatar->Destroy();
}

void Player::SyncAvatarWithPlayer() {
    if (!_playerAvatar) return;
    _playerAvatar->setPosition(position());
    _playerAvatar->setRotation(entity().rotation());
    _playerAvatar->setLocalScale(1);
}

std::string Player::addAnimDirStr(std::string_view name, bool isLeft) {
    return std::string(name) + (isLeft ? " left" : " right");
}

// Gives 0 when the skeleton, its data or the clip is missing, so DoIdleEvent can add the result
// without a check.
float Player::GetAnimDuration(std::string_view name) const {
    const SkeletonData* data = _skeletonAnimation ? _skeletonAnimation->data() : nullptr;
    const SkeletonClip* clip = data ? data->FindAnimation(name) : nullptr;
    return clip ? clip->duration : 0;
}

void Player::SetAnim(std::string name, bool loop, float scale, bool resetPivot) {
    // One that is still waiting would otherwise replace this newer one.
    Stop(_delayedAnimation);
    // Recorded at once, even if the clip itself has to wait. With a delay of 0.15 s the name is
    // already the new one while the old clip still plays, and FinishedMoving decides by this name.
    _currentAnimationName = name;
    if (movementDelay <= 0) {
        _ProperSetAnim(name, loop, scale, resetPivot);
    } else {
        _delayedAnimation = Run(_SetAnim(std::move(name), loop, scale, resetPivot));
    }
}

Routine Player::_SetAnim(std::string name, bool loop, float scale, bool resetPivot) {
    co_await Seconds(movementDelay);
    _ProperSetAnim(name, loop, scale, resetPivot);
}

void Player::_ProperSetAnim(const std::string& name, bool loop, float scale, bool resetPivot) {
    // Every name without "right" counts as facing left, including "walk up" and "idle_fix".
    _isFacingLeft = !Contains(name, "right");
    if (!_skeletonAnimation) {
        if (_animator) _animator->Trigger(name);
        return;
    }
    SkeletonTrack* track = _skeletonAnimation->Play(name, loop);
    if (!track) return;
    // Clearing the tracks discards the one just started, so the clip is played again and the new
    // track taken. In between, the pose at time 0 is applied and the avatar is brought to the
    // player.
    if (resetPivot) {
        _skeletonAnimation->ClearTracks();
        _skeletonAnimation->ApplyPose(name, 0);
        SyncAvatarWithPlayer();
        track = _skeletonAnimation->Play(name, loop);
    }
    track->timeScale = TimeScaleOf(name, scale, *track);
    // A standing clip needs no follow-up, as its completion would only request standing again. For
    // a dying character the last clip must not be replaced by another.
    if (_isDead || _isDieing || (IsIdle(name) && Contains(name, " fix"))) return;
    // The name is captured by value because the callback runs long after the caller's string is
    // gone.
    track->OnCompleted.Subscribe(this, [this, name] { OnMovementAnimationCompleted(name); });
}

// For clips other than idles a negative scale means "fit the glide": a clip of 1 s over a glide of
// 0.5 s gets 1 / 0.5 = 2 and ends together with the step. Idles have no glide to fit, so theirs
// falls back to 1.
float Player::TimeScaleOf(std::string_view name, float scale, const SkeletonTrack& track) const {
    if (IsIdle(name)) return scale <= 0 ? 1 : scale;
    return scale < 0 ? track.duration() / glideDuration() : scale;
}

// Also stops a clip that is still waiting for its delay, which would otherwise start after the
// reset. _currentAnimationName is left as it was.
void Player::ResetPose(std::string_view suffix) {
    if (!_skeletonAnimation) return;
    Stop(_delayedAnimation);
    _skeletonAnimation->ClearTracks();
    _skeletonAnimation->ApplyPose(fmt::format("{} {}", kStanding, suffix), kStandingPoseTime);
    SyncAvatarWithPlayer();
}

// Reads lastMove, so StartGlide has to store the step first. Children keep their former side when
// they walk up or down: (0, 1) while facing left gives "12.walk up left".
void Player::PlayWalk() {
    if (lastMove.x != 0) {
        SetAnim(lastMove.x < 0 ? "10.walk left" : "11.walk right");
    } else if (kind == Kind::Bot) {
        SetAnim(lastMove.y > 0 ? "walk up" : "walk down");
    } else {
        SetAnim(lastMove.y > 0 ? (_isFacingLeft ? "12.walk up left" : "12.walk up right")
                               : (_isFacingLeft ? "13.walk down left" : "13.walk down right"));
    }
}

void Player::SetPushAnim(Vec3 posToPush) {
    const Vec3 offset = posToPush - position();
    SetAnim(std::string(NamesToward({offset.x, offset.z}).pushIntro), false, kPushIntroTimeScale);
}

// Acts only if the pushing clip had been reached; the name of an intro does not contain "pushing".
void Player::DoPushAnimOutro(std::string_view pushing) {
    if (!Contains(pushing, "pushing")) return;
    ResetPose();
    SetPushAnimOutro(std::string(NamesLike(pushing).pushOutro));
}

// Each completed clip first clears the wish for the tearing idle, so it survives only from a push
// outro to the next completion. A finished idle returns to standing, except in a cutscene, where
// no new clip is requested here.
void Player::OnMovementAnimationCompleted(std::string_view name) {
    _forceTearingAnim = false;
    if (IsIdle(name) && !InCutscene(game)) {
        SetAnim(addAnimDirStr(kStanding));
    } else if (IsPushIntro(name)) {
        _readyToIdleTimer = kNoIdlingWhilePushing;
        SetAnim(std::string(NamesLike(name).pushing), false, kPushingTimeScale);
    } else {
        if (IsPushOutro(name) && !Contains(name, " right")) {
            _forceTearingAnim = true;
            ResetIdleEventTime(kTearingWaitScale);
        }
        if (IsWalk(name)) _isFacingLeft = Contains(name, "left");
        // Lifts the block that the push intro placed on idling.
        _readyToIdleTimer = 0;
    }
}

Player* Player::other() const {
    if (!game) return nullptr;
    const auto found = std::ranges::find_if(game->players, [this](const Player* player) { return player != this; });
    return found == game->players.end() ? nullptr : found->get();
}

// The vector runs from the partner to this player, so a side of 1 means that the partner is on the
// left. Both must be in the same row, at most about one cell apart.
bool Player::OtherIsBeside(float side) const {
    const Player* partner = other();
    return partner && VectorFrom(*partner) == Vec3(side, 0, 0) &&
           DistanceTo(*partner) < kWithinReach * GameSession::gridUnit;
}

// Draws a wait between 0.6 and 1.8 s; the scale of 0.5 for tearing makes that 0.3 to 0.9 s.
void Player::ResetIdleEventTime(float scale) {
    _idleTimer = 0;
    _idleEventTime = Random::Float(kShortestIdleWait, kLongestIdleWait) * scale;
}

void Player::DoIdleEvent() {
    GameEvents::Send(kind, GameEvents::EventType::CharacterIdle);
    ++_idleTick;
    const int roll = Random::Int(0, 100);
    // The cat leaves before the wait is lengthened below, so its idles follow each other at the
    // plain random interval.
    if (kind == Kind::Bot) return DoCatIdle(roll);

    const bool scriptPlays = game && game->scriptActive();
    // other() can be dereferenced here because one of the two checks before it has already found a
    // partner.
    const bool holdsHands = (otherIsOnTheLeft() || otherIsOnTheRight()) && !other()->_isDieing && !scriptPlays;
    const std::string name =
        holdsHands ? addAnimDirStr(Pick({"04.idle", "05.idle blink", "05.idle fun"}, roll) + " hold hands",
                                   otherIsOnTheRight())
                   : ChooseSoloIdle(roll, scriptPlays);
    const bool loops = Contains(name, "blink");
    SetAnim(name, loops);
    // A looping blink has no end of its own, so a longer wait replaces the random one. With a clip
    // of 1 s the next idle event comes after 2.4 to 3 s.
    if (loops) _idleEventTime = Random::Float(kShortestBlinking, kLongestBlinking);
    _idleEventTime += GetAnimDuration(name);
}

// Turns round on about one call in five, and on every call while a script plays. A pending tearing
// idle overrides the roll, is used up by it and leaves the child facing right.
std::string Player::ChooseSoloIdle(int roll, bool scriptPlays) {
    if (Random::Int(0, 100) % kTurnsRoundOnceIn == 0 || scriptPlays) _isFacingLeft = !_isFacingLeft;
    if (!_forceTearingAnim) return addAnimDirStr(Pick({"01.idle fix", "02.idle blink", "03.idle jump"}, roll));
    _isFacingLeft = false;
    _forceTearingAnim = false;
    return "18.idle tearing right";
}

void Player::DoCatIdle(int roll) {
    // FinishedMoving sets the tick to 0 and DoIdleEvent raises it first, so 1 marks the first idle
    // event after a move: the cat sits down in the direction it came from. A cat that has not
    // moved yet keeps its clip.
    if (_idleTick == 1) {
        if (lastMove != Vec2(0)) SetAnim(std::string(NamesToward(lastMove).catSitsDown));
        return;
    }
    const std::string name = Pick({"idle_fix", "idle_meaow", "idle_tail", "idle_stand_tail"}, roll);
    if (Contains(name, "meaow")) GameEvents::Send(GameEvents::EventType::CatMeaow);
    SetAnim(name);
}

void Player::LookAtDir(Vec3 dir) {
    constexpr float kTurnSeconds = 0.35f;
    if (entity().children().empty()) return;
    Entity& body = *entity().children().front();
    // Taken from z, since x may be negative or halfway through an earlier turn. With a size of 1,
    // looking left scales to (-1, 1, 1).
    const float size = std::abs(body.localScale().z);
    Tween::Scale(body, {dir.x >= 0 ? size : -size, size, size}, kTurnSeconds).With(Ease::OutExpo);
}

void Player::DoALittleJump() {
    constexpr float kHeightInCells = 0.07f;
    constexpr float kSecondsEachWay = 0.2f;
    if (entity().children().empty()) return;
    Entity& body = *entity().children().front();
    // The rest position has z = 0 instead of the current height, so a jump begun during another
    // one still lands on the ground.
    const Vec3 rest(body.localPosition().x, body.localPosition().y, 0);
    Tween::MoveLocal(body, rest + kForward * kHeightInCells * GameSession::gridUnit, kSecondsEachWay)
        .With(Ease::OutSine)
        .Then(&body, [&body, rest] { Tween::MoveLocal(body, rest, kSecondsEachWay).With(Ease::InSine); });
}

void Player::DoExitAnim() {
    SetAnim("21.exit left", false, kExitTimeScale);
}

}  // namespace marivole

/*
 * Moves `rating` towards `targetRating` frame by frame and spreads it over the star images,
 * sending a reward event when a star leaves zero.
 */
#include "screens/play/star_rating_display.h"

#include <array>

#include "host/core/time.h"
#include "session/game_events.h"

namespace marivole {
namespace {

constexpr float kCloseEnough = 0.001f;
constexpr std::array kRewards{GameEvents::EventType::RewardOneStar, GameEvents::EventType::RewardTwoStars,
                              GameEvents::EventType::RewardThreeStars};

}  // namespace

void StarRatingDisplay::OnCreate() {
    stars.clear();
    for (const Entity* child : starsOn->entity().children()) stars.emplace_back(child->Get<Image>())->fillAmount = 0;
    targetRating = rating;
}

void StarRatingDisplay::SetRating(float value, bool animated) {
    targetRating = value;
    if (!animated) rating = value;
}

void StarRatingDisplay::OnUpdate() {
    // The speed grows with the target: a target of 3 over 1.2 seconds fills 2.5 stars a second.
    rating += Time::delta() * targetRating / fillDuration;
    // Also brings the rating down at once when the new target is lower.
    if (rating > targetRating - kCloseEnough) rating = targetRating;
    rating = std::clamp(rating, 0.0f, static_cast<float>(stars.size()));
    for (size_t i = 0; i < stars.size(); ++i) {
        // A rating of 2.5 fills three stars by 1, 1 and 0.5.
        const float fill = Clamp01(rating - static_cast<float>(i));
        const bool wasEmpty = std::exchange(stars[i]->fillAmount, fill) == 0;
        // Stars beyond the third have no event.
        if (wasEmpty && fill > 0 && i < kRewards.size()) GameEvents::Send(kRewards[i]);
    }
}

}  // namespace marivole

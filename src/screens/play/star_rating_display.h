#pragma once

#include <vector>

#include "host/canvas/image.h"

namespace marivole {

/// Fills a row of stars one after another, each like the face of a clock, and announces each as it begins.
class StarRatingDisplay : public Component {
public:
    /// Its children are the full stars, in the order of filling.
    Ref<UiRect> starsOn;
    Ref<UiRect> starsOff;
    float rating = 2.5f;
    /// Whatever the rating, it takes this long from nothing.
    float fillDuration = 1.2f;

    void SetRating(float value, bool animated);

    void OnCreate() override;
    void OnUpdate() override;

private:
    float targetRating = 2.5f;
    std::vector<Ref<Image>> stars;
};

}  // namespace marivole

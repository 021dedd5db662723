/*
 * Writes the number in decimal, a negative one as 0, from the first slot on: of three slots, 42
 * hides the last.
 */
#include "screens/level_select/number_from_sprites.h"

#include <string>

namespace marivole {

void NumberFromSprites::SetNumber(int n) {
    number = n;
    const std::string decimal = std::to_string(std::max(n, 0));
    for (size_t i = 0; i < digits.size(); ++i) {
        digits[i]->entity().setActive(i < decimal.size());
        if (i < decimal.size()) digits[i]->sprite = sprites[decimal[i] - '0'];
    }
}

}  // namespace marivole

/*
 * Dresses the ground cells so that together they look like one slab. Cells mark the outline on
 * their shared parent as stale when they start or when their running state changes, and its late
 * update gathers all positions before it dresses each cell. A cell then picks edges, tint, shadow
 * and decoration from its neighbours, its distance from the light and its own dice.
 */
#include "board/looks/ground_look.h"

#include <algorithm>

#include "board/blocks/ground_block.h"
#include "board/level_root.h"
#include "board/looks/board_art.h"
#include "board/looks/sorting_orders.h"

namespace marivole {
namespace {

constexpr ChapterPicture kMark{"mark", 3};
constexpr ChapterPicture kTuft{"tuft"};
constexpr ChapterPicture kRoots{"roots", 2};
constexpr float kMarkChance = 0.36f;
constexpr float kTuftChance = 0.7f;
constexpr float kRootsChance = 0.55f;
constexpr Vec2 kTuftAtRightCorner{2.8f, -5};
constexpr Vec2 kRootsUnderFace{0, -6.8f};

// Shares of the face's colour that are mixed into a cell's top.
constexpr float kDeepestShade = 0.16f;
constexpr float kMottle = 0.04f;

constexpr Color kDarkerFace = Color::Hex(0xEBE8EC);
constexpr float kShadowAlpha = 0.72f;

// Grows toward positive x and negative z, so the cell with the lowest x and the highest z is
// nearest to the light.
float AwayFromLight(Vec3 position) {
    return position.x - position.z;
}

}  // namespace

bool GroundOutline::HasGroundAt(Vec3 position) const {
    return _cells.contains({CellIndex(position.x), CellIndex(position.z)});
}

float GroundOutline::DepthOfShade(Vec3 position) const {
    // The added gridUnit keeps the divisor above zero when all cells are equally far from the
    // light, as on a board of one cell. With a unit of 1 and distances from 0 to 8, the farthest
    // cell gets 8/9.
    return (AwayFromLight(position) - _nearestToLight) / (_farthestFromLight - _nearestToLight + GameSession::gridUnit);
}

void GroundOutline::OnLateUpdate() {
    // Clearing the flag here lets many cells report in one frame at the cost of a single pass.
    if (!std::exchange(_isStale, false)) return;
    const std::vector<GroundLook*> looks = entity().FindAllBelow<GroundLook>();
    _cells.clear();
    _nearestToLight = std::numeric_limits<float>::max();
    _farthestFromLight = -_nearestToLight;
    for (const GroundLook* look : looks) {
        const Vec3 place = look->entity().localPosition();
        _cells.emplace(CellIndex(place.x), CellIndex(place.z));
        _nearestToLight = std::min(_nearestToLight, AwayFromLight(place));
        _farthestFromLight = std::max(_farthestFromLight, AwayFromLight(place));
    }
    // Needs its own loop, because Dress asks for neighbours and for the full range of distances.
    for (GroundLook* look : looks) look->Dress(*this);
}

std::string GroundLook::Edges::suffix() const {
    // Each flag serves as a repeat count of 0 or 1, so north and west give "nw". The order n, e,
    // s, w has to match the sprite names.
    const std::string letters = std::string(north, 'n').append(east, 'e').append(south, 's').append(west, 'w');
    return letters.empty() ? letters : '_' + letters;
}

void GroundLook::TellOutline() {
    // The first cell to report creates the outline on the parent.
    if (Entity* grid = entity().parent()) grid->GetOrAdd<GroundOutline>().MarkStale();
}

void GroundLook::Dress(const GroundOutline& outline) {
    const Vec3 place = entity().localPosition();
    const auto endsToward = [&](Vec3 side) { return !outline.HasGroundAt(Stepped(place, side)); };
    const Edges edges{endsToward(kForward), endsToward(kRight), endsToward(kBack), endsToward(kLeft)};
    // One generator serves the whole cell, so an extra draw anywhere changes the decorations
    // chosen after it.
    RandomGenerator dice = DiceOfCell(place);

    // Dress runs repeatedly, and without this the sprites of earlier passes would pile up.
    top->entity().DestroyChildren();
    face->entity().DestroyChildren();
    DressTop(edges, outline.DepthOfShade(place), dice);
    face->setEnabled(edges.south);
    // Roots hang below the face, so they need the second cell to the south to be empty too.
    if (edges.south) DressFace(edges, endsToward(2.0f * kBack), dice);
    // A missing diagonal neighbour at the lower right is enough for a shadow, even when the cells
    // to the east and south exist.
    if (edges.east || edges.south || endsToward(kRight + kBack)) {
        AddSprite(face->entity(), "Shadow", BoardSprite("ground/shadow"), BoardOrder::kBoardShadow).color =
            BoardStyle::OfCurrentChapter().shadow.WithAlpha(kShadowAlpha);
    }
}

void GroundLook::DressTop(Edges edges, float shade, RandomGenerator& dice) {
    const std::string suffix = edges.suffix();
    const Color faceColor = BoardStyle::OfCurrentChapter().face;
    top->sprite = BoardSprite("ground/top" + suffix);
    // Squaring the shade keeps the lit half pale: a shade of 0.5 mixes in 0.25 * 0.16 = 0.04 of
    // the face colour, plus up to 0.04 at random.
    top->color = Lerp(kWhite, faceColor, shade * shade * kDeepestShade + dice.Float(0, kMottle));

    Entity& surface = top->entity();
    // A cell that ends only toward the east gets no rim.
    if (edges.north || edges.south || edges.west)
        AddSprite(surface, "Rim", BoardSprite("ground/rim" + suffix), BoardOrder::kGroundDetail);
    // IsBare comes last, so the registry is searched only for cells that won the draw.
    if (dice.Float() < kMarkChance && IsBare()) AddSprite(surface, "Mark", kMark.Pick(dice), BoardOrder::kGroundDetail);
    if (edges.south && (edges.west || edges.east) && dice.Float() < kTuftChance && IsBare()) {
        // The offset is meant for the right corner, and a west edge mirrors it to (-2.8, -5). If
        // both sides are open, the left corner wins.
        const Vec2 corner = kTuftAtRightCorner * Vec2(edges.west ? -1 : 1, 1);
        AddSprite(surface, "Tuft", kTuft.Pick(dice), BoardOrder::kGroundDetail + 1, corner);
    }
}

void GroundLook::DressFace(Edges edges, bool hasRoomBelow, RandomGenerator& dice) {
    const Vec3 place = entity().localPosition();
    // Compared with 0 rather than 1, because the remainder of a negative odd sum is -1.
    const bool isDarkSquare = (CellIndex(place.x) + CellIndex(place.z)) % 2 != 0;
    // Face sprites are chosen without regard to the north side. The edges were passed by value, so
    // the caller's copy keeps its flag.
    edges.north = false;
    face->sprite = BoardSprite("ground/face" + edges.suffix());
    face->color = BoardStyle::OfCurrentChapter().face * (isDarkSquare ? kDarkerFace : kWhite);
    if (hasRoomBelow && dice.Float() < kRootsChance) {
        AddSprite(face->entity(), "Roots", kRoots.Pick(dice), BoardOrder::kRoots, kRootsUnderFace);
    }
}

bool GroundLook::IsBare() const {
    const auto* root = entity().FindAbove<LevelRoot>();
    // Without a LevelRoot above it, the cell counts as bare.
    return !root || !root->blocks.ItemAt<Block>(entity().position());
}

}  // namespace marivole

/*
 * Shifts sorting orders by whole rows as an entity moves along z, keeping the order of its parts
 * within a row.
 */
#include "board/looks/row_order.h"

#include "board/grid.h"
#include "board/looks/sorting_orders.h"

namespace marivole {

void RowOrder::OnStart() {
    for (Renderer* renderer : entity().FindAllBelow<Renderer>(Search::Everything)) {
        const int order = renderer->sortingOrder;
        if (order >= 0 && order < BoardOrder::kOrdersPerRow) _renderers.emplace_back(renderer);
    }
    OnLateUpdate();
}

void RowOrder::OnLateUpdate() {
    const int row = CellIndex((anchor ? *anchor : entity()).position().z);
    if (row == _row) return;
    // Only the difference is added: going from row 0 to row 3 turns order 20 into -280, and going
    // on to row 2 makes it -180.
    for (Renderer* renderer : _renderers) {
        if (renderer) renderer->sortingOrder += (_row - row) * BoardOrder::kOrdersPerRow;
    }
    _row = row;
}

}  // namespace marivole

/*
 * Tests how ObjectPool lends out instances of a template and gets them back, directly, after a
 * delay or through an ObjectPoolContext. Pools are found by their template, so a test can use the
 * static calls or hold the pool itself. Sizes count lent and idle instances together, while
 * idleCount covers those at home.
 */
#include "host/scene/templates.h"
#include "support/host_test.h"
#include "ui/pools/general_cache.h"
#include "ui/pools/object_pool.h"

namespace marivole {
namespace {

class PoolsTest : public HostTest {
protected:
    static Entity& Tile() {
        Templates::Register("Tile", [](Entity&) {});
        return *Templates::Find("Tile");
    }

    Entity& tile = Tile();
    Entity& grid = Entity::Create("Grid");
};

TEST_F(PoolsTest, APoolIsMadeOnDemandAndHandsOutWhatCameBackLast) {
    Entity* first = ObjectPool::Spawn(tile, {1, 2, 3});
    ObjectPool::Spawn(tile);
    EXPECT_TRUE(first->activeInScene());
    EXPECT_EQ(first->position(), Vec3(1, 2, 3));
    EXPECT_EQ(first->parent()->parent()->name, "The Pools");
    // Spawning without a pool makes one of 16. The instances sit two levels below "The Pools".
    EXPECT_EQ(ObjectPool::GetPool(tile)->size(), 16);
    ObjectPool::Destroy(tile, *first);
    EXPECT_FALSE(first->active());
    // Many others are idle, yet the one returned last is handed out first.
    EXPECT_EQ(ObjectPool::Spawn(tile), first);
}

TEST_F(PoolsTest, ADryPoolDoublesUnlessForbidden) {
    ObjectPool& pool = ObjectPool::CreatePool(tile, 0);
    // From 0 the size goes to 1, 2 and 4 over three spawns. One idle instance remains, so with
    // growth forbidden the fourth spawn works and the fifth gives null.
    for (int i = 0; i < 3; ++i) pool.Spawn();
    EXPECT_EQ(pool.size(), 4);
    pool.autoIncreaseSize = false;
    EXPECT_TRUE(pool.Spawn());
    EXPECT_FALSE(pool.Spawn());
    ObjectPool::ResetAll();
    EXPECT_EQ(pool.idleCount(), 4);
}

TEST_F(PoolsTest, InstancesComeHomeByDelayOrByContextAndDeadOnesAreSkipped) {
    ObjectPool& pool = ObjectPool::CreatePool(tile, 3);
    ObjectPoolContext context;
    // The context already exists, so it notes these spawns by itself.
    for (int i = 0; i < 3; ++i) pool.Spawn()->SetParent(&grid);
    pool.Destroy(*grid.children()[0], 0.5f);
    RunSeconds(0.4f);
    EXPECT_EQ(grid.children().size(), 3u);
    RunSeconds(0.2f);
    EXPECT_EQ(grid.children().size(), 2u);

    grid.children()[0]->DetachAndDestroy();
    context.Cleanup();
    EXPECT_TRUE(grid.children().empty());
    // Of three instances one came back by delay and one through the context. The destroyed one is
    // lost to the pool.
    EXPECT_EQ(pool.idleCount(), 2);
    EXPECT_FALSE(ObjectPool::context());
}

TEST_F(PoolsTest, AContextTakesBackWhatIsHandedToItAndACleanupForgetsEveryPool) {
    ObjectPool& pool = ObjectPool::CreatePool(tile, 2);
    // Made with false, it does not become the current context, so the spawns below are not noted.
    ObjectPoolContext context(false);
    EXPECT_FALSE(ObjectPool::context());
    for (int i = 0; i < 2; ++i) pool.Spawn()->SetParent(&grid);
    const Ref<Entity> kept = grid.children()[0];
    context.Register(*grid.children()[1]);
    // The grid belongs to no pool; handing it over must do no harm.
    context.Register(grid);
    context.Cleanup();
    EXPECT_EQ(grid.children(), std::vector<Entity*>{kept.get()}) << "only what was registered goes back";

    ObjectPool::Cleanup();
    RunFrames();
    EXPECT_FALSE(kept);
    EXPECT_EQ(ObjectPool::GetPool(tile), nullptr);
}

TEST_F(PoolsTest, TheCacheReplacesAPoolAfterItsDelay) {
    // The cache acts between 0.9 and 1.1 seconds. The old pool's instances go with it, even those
    // lent out.
    grid.Add<GeneralCache>().objectPools = {{&tile, 5, "tiles"}};
    const Ref<Entity> early = ObjectPool::Spawn(tile);
    RunSeconds(0.9f);
    EXPECT_TRUE(early);
    RunSeconds(0.2f);
    EXPECT_FALSE(early);
    EXPECT_EQ(ObjectPool::GetPool(tile)->size(), 5);
}

}  // namespace
}  // namespace marivole

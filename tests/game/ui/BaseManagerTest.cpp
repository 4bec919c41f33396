/*
 * Checks that a manager built on ManagerInstance runs _init on the first getInstance and not again
 * until forgetInit, whether it keeps the default _init or overrides it.
 */
#include "game/ui/BaseManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/GameHarness.h"

namespace {

class PlainManager : public game::ManagerInstance<PlainManager> {
    // The constructor is private, so the base template needs this friendship to create the one
    // object.
    friend class game::ManagerInstance<PlainManager>;
    PlainManager() = default;
};

class CountingManager : public game::ManagerInstance<CountingManager> {
  public:
    int inits = 0;
    bool sawItselfDuringInit = false;
    // Goes through object(), because getInstance() would itself run a pending _init.
    static void reset() { object().forgetInit(); }

  private:
    friend class game::ManagerInstance<CountingManager>;
    CountingManager() = default;
    void _init() override {
        ++inits;
        // Reaching the manager from its own _init hands out the same one and does not init again.
        sawItselfDuringInit = &getInstance() == this;
    }
};

}  // namespace

TEST(BaseManager, TheDefaultInitLogsOnceOnTheFirstGetInstance) {
    test::GameHarness h;
    EXPECT_EQ(&PlainManager::getInstance(), &PlainManager::getInstance());
    EXPECT_EQ(std::count(h.logLines().begin(), h.logLines().end(), "base function"), 1);
}

TEST(BaseManager, AnOverriddenInitRunsOnceUntilForgotten) {
    test::GameHarness h;
    CountingManager::reset();
    CountingManager& m = CountingManager::getInstance();
    CountingManager::getInstance();
    EXPECT_EQ(m.inits, 1);
    EXPECT_TRUE(m.sawItselfDuringInit);
    EXPECT_FALSE(h.logged("base function"));

    // Forgetting keeps the object and its counter: m stays valid and inits goes on from 1 to 2.
    CountingManager::reset();
    CountingManager::getInstance();
    EXPECT_EQ(m.inits, 2);
}

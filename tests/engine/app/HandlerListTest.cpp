#include "engine/app/HandlerList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using Handlers = Engine::HandlerList<>;

TEST(HandlerListTest, AThrowingHandlerLeavesTheListAbleToDropRemovedEntries) {
    Handlers list;
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    const Handlers::Handler thrower([] { throw std::runtime_error("handler failed"); });
    std::optional<Handlers::Handler> holder(Handlers::Handler([held] { ++*held; }));
    held.reset();
    list.Add(thrower);
    list.Add(*holder);
    EXPECT_THROW(list.Invoke(), std::runtime_error);

    list.Remove(thrower);
    list.Remove(*holder);
    holder.reset();
    EXPECT_TRUE(watch.expired());  // the removed entry and what it held are gone
    int calls = 0;
    list.Add(Handlers::Handler([&calls] { ++calls; }));
    list.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace

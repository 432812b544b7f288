/*
 * Checks when a queue of callbacks runs them: at once by default, or, after main-thread delivery
 * is asked for, in posting order at the next Deliver call.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/services/AdEventQueue.h"

namespace {

using engine::AdEventQueue;

TEST(AdEventQueueTest, OnTheMainThreadEventsWaitForTheDeliveryAndKeepTheirOrder) {
  AdEventQueue queue;
  std::vector<int> ran;
  queue.Post([&] { ran.push_back(1); });
  EXPECT_EQ(ran, std::vector<int>{1}) << "not asked for the main thread: at once";

  queue.SetDeliverOnMainThread(true);
  // Posted from the network's own threads, as an SDK's callbacks come.
  std::thread first([&] { queue.Post([&] { ran.push_back(2); }); });
  // Joining this thread before the next one starts fixes the posting order, so the expected 2 then
  // 3 does not depend on scheduling.
  first.join();
  std::thread second([&] { queue.Post([&] { ran.push_back(3); }); });
  second.join();
  EXPECT_EQ(ran, std::vector<int>{1}) << "nothing runs before the frame delivers";
  EXPECT_FALSE(queue.Empty());

  queue.Deliver();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(queue.Empty());
}

TEST(AdEventQueueTest, AnEventPostedWhileDeliveringWaitsForTheNextDelivery) {
  AdEventQueue queue;
  queue.SetDeliverOnMainThread(true);
  int runs = 0;
  queue.Post([&] {
    ++runs;
    queue.Post([&] { ++runs; });
  });
  queue.Deliver();
  EXPECT_EQ(runs, 1);
  queue.Deliver();
  EXPECT_EQ(runs, 2);
}

}  // namespace

/*
 * Pins down the event bus: which listeners an emit reaches, in which order, and what happens when
 * they change the lists while it runs. Listener objects and lambdas append to the shared heard
 * vector, so its content is the call order. An emit goes through global, then one-shot, then
 * ordinary listeners, newest first within a group. Requests made with EmitB are separate and
 * return the answer of one handler.
 */
#include "framework/events/dispatcher_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

// Writes through a pointer to the fixture's vector, so the fixture must outlive the calls. Its two
// methods differ in argument count, which the bus uses to choose listeners.
struct Listener {
  std::vector<std::string>* heard;
  std::string name;
  void Hear() { heard->push_back(name); }
  void HearNumber(int number) { heard->push_back(name + std::to_string(number)); }
};

class Bus : public testing::Test {
 protected:
  std::vector<std::string> heard;
  Listener a{&heard, "A"}, b{&heard, "B"}, c{&heard, "C"};
};

TEST_F(Bus, NewestFirstGlobalThenOnceThenOrdinary) {
  DispatcherMgr::On("k", &a, &Listener::Hear);
  DispatcherMgr::On("k", &a, &Listener::Hear);
  DispatcherMgr::On("k", &b, &Listener::Hear);
  DispatcherMgr::Once("k", &c, &Listener::Hear);
  DispatcherMgr::Once("k", &c, &Listener::Hear);
  DispatcherMgr::OnG("k", [&] { heard.push_back("G"); });
  DispatcherMgr::Emit("k");
  EXPECT_THAT(heard, ElementsAre("G", "C", "C", "B", "A")) << "On refuses a duplicate, Once not";
  heard.clear();
  DispatcherMgr::Emit("k");
  EXPECT_THAT(heard, ElementsAre("G", "B", "A"));
}

TEST_F(Bus, TheArgumentCountChoosesTheListeners) {
  DispatcherMgr::On("k", &a, &Listener::Hear);
  DispatcherMgr::On("k", &b, &Listener::HearNumber);
  DispatcherMgr::Once("k", &c, &Listener::Hear);
  DispatcherMgr::Emit("k", 7);
  EXPECT_THAT(heard, ElementsAre("B7"));
  DispatcherMgr::Emit("k");
  // The emit with a number skipped C without using it up, so it still hears the first emit without
  // arguments.
  EXPECT_THAT(heard, ElementsAre("B7", "C", "A")) << "the one-shot listener waited";
}

TEST_F(Bus, OffLeavesOneShotAndGlobalListeners) {
  DispatcherMgr::On("k", &a, &Listener::Hear);
  DispatcherMgr::On("k", &b, &Listener::Hear);
  DispatcherMgr::Once("k", &c, &Listener::Hear);
  DispatcherMgr::Off("k", &b, &Listener::Hear);
  DispatcherMgr::Emit("k");
  EXPECT_THAT(heard, ElementsAre("C", "A"));
  DispatcherMgr::Once("k", &c, &Listener::Hear);
  // Off with just the key drops the ordinary listeners, here A, and spares the one-shot C.
  DispatcherMgr::Off("k");
  DispatcherMgr::Emit("k");
  EXPECT_THAT(heard, ElementsAre("C", "A", "C"));
}

TEST_F(Bus, ClearKeepsOnlyGlobalListeners) {
  DispatcherMgr::On("k", &a, &Listener::Hear);
  DispatcherMgr::Once("k", &b, &Listener::Hear);
  DispatcherMgr::OnG("k", &c, &Listener::Hear);
  DispatcherMgr::OnB("ask", [](const std::any& value) { return value; });
  DispatcherMgr::Clear();
  DispatcherMgr::Emit("k");
  EXPECT_THAT(heard, ElementsAre("C"));
  // Clear drops request handlers as well, and a request without a handler gives an empty optional.
  EXPECT_EQ(DispatcherMgr::EmitB<int>("ask", 1), std::nullopt);
}

TEST_F(Bus, RemovalDuringAnEmitEndsOnlyThatPass) {
  DispatcherMgr::OnG("k", &a, &Listener::Hear);
  DispatcherMgr::OnG("k", [] { DispatcherMgr::OffG("k"); });
  DispatcherMgr::Once("k", &b, &Listener::Hear);
  DispatcherMgr::On("k", &a, &Listener::Hear);
  DispatcherMgr::On("k", [] { DispatcherMgr::Off("k"); });
  DispatcherMgr::On("k", &c, &Listener::Hear);
  // The newest global listener removes its group, so the older global A is not heard. The one-shot
  // B still runs. Among the ordinary ones C runs, then the remover, which ends that pass before A.
  DispatcherMgr::Emit("k");
  EXPECT_THAT(heard, ElementsAre("B", "C"));
}

TEST_F(Bus, ARemovedEarlierListenerIsNeitherRunNorRepeated) {
  DispatcherMgr::On("k", &a, &Listener::Hear);
  DispatcherMgr::On("k", &b, &Listener::Hear);
  DispatcherMgr::On("k", [&] {
    heard.push_back("C");
    // Removing A, the first entry, shifts the others down by one while the pass is running. B must
    // still be heard, and this lambda must not run twice.
    DispatcherMgr::Off("k", &a, &Listener::Hear);
  });
  DispatcherMgr::Emit("k");
  EXPECT_THAT(heard, ElementsAre("C", "B"));
}

TEST_F(Bus, AOneShotListenerIsUsedUpBeforeItRuns) {
  int runs = 0;
  DispatcherMgr::Once("k", [&] {
    ++runs;
    // The nested emit finds no listener, since this one was taken off before it ran; otherwise it
    // would recurse without end.
    DispatcherMgr::Emit("k");
    DispatcherMgr::Once("k", &a, &Listener::Hear);
  });
  DispatcherMgr::Emit("k");
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(heard.empty()) << "one added during the emit waits for the next";
  DispatcherMgr::Emit("k");
  EXPECT_THAT(heard, ElementsAre("A"));
}

TEST_F(Bus, TheFirstRequestHandlerAnswers) {
  DispatcherMgr::OnB("ask", [](const std::any& value) { return std::any_cast<int>(value) + 1; });
  DispatcherMgr::OnB("ask", [](const std::any&) { return 0; });
  // Requests go to the oldest handler, the reverse of the order in an emit: 41 gives 42, while the
  // newer handler would give 0.
  EXPECT_EQ(DispatcherMgr::EmitB<int>("ask", 41), 42);
  EXPECT_EQ(DispatcherMgr::EmitB<int>("nobody", 41), std::nullopt);
}

}  // namespace

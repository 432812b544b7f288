#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"

using namespace engine;

namespace {

class Animal : public Cloneable<Animal, Behaviour> {};
class Bird : public Cloneable<Bird, Animal> {};
class Robin final : public Cloneable<Robin, Bird> {};
class Stone final : public Cloneable<Stone, Component> {};

// Many more classes than a search remembers at once, so old answers are pushed out.
template <int N>
class Pebble final : public Cloneable<Pebble<N>, Component> {};

template <int... N>
void AddPebbles(std::vector<std::unique_ptr<Component>>& into, std::integer_sequence<int, N...>) {
  (into.push_back(std::make_unique<Pebble<N>>()), ...);
}

// The answers must stay those of dynamic_cast however often, and in whatever order, the
// same classes are asked about.
TEST(ComponentAsTest, AnswersAsADynamicCastDoesEvenWhenAskedAgainAndAgain) {
  std::vector<std::unique_ptr<Component>> parts;
  parts.push_back(std::make_unique<Animal>());
  parts.push_back(std::make_unique<Bird>());
  parts.push_back(std::make_unique<Robin>());
  parts.push_back(std::make_unique<Stone>());
  AddPebbles(parts, std::make_integer_sequence<int, 40>{});
  for (int round = 0; round < 3; ++round)
    for (const auto& part : parts) {
      Component* c = part.get();
      const Component* constant = c;
      EXPECT_EQ(ComponentAs<Animal>(c), dynamic_cast<Animal*>(c));
      EXPECT_EQ(ComponentAs<Bird>(c), dynamic_cast<Bird*>(c));
      EXPECT_EQ(ComponentAs<Robin>(c), dynamic_cast<Robin*>(c));
      EXPECT_EQ(ComponentAs<Stone>(c), dynamic_cast<Stone*>(c));
      EXPECT_EQ(ComponentAs<const Bird>(constant), dynamic_cast<const Bird*>(constant));
      EXPECT_EQ(ComponentAs<Behaviour>(c), dynamic_cast<Behaviour*>(c));
    }
  EXPECT_EQ(ComponentAs<Bird>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace

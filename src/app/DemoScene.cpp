/*
 * Builds a garden scene in code: BuildDemo makes a camera, sprites, animated objects and particle
 * systems, one Make function after another. Two of those functions hand something back, the sun's
 * animator and the explosion's particle system. BuildDemo passes both to a heartbeat object, whose
 * coroutine sets them off again and again. The other moving parts run on looping clips and looping
 * emitters, so they need no code after the scene is built.
 */
#include "app/DemoScene.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace app {

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vector3;

// Every two seconds: the sun is hit (its "Move" trigger shakes it) and the explosion
// goes off with its smoke. Only the demo needs it, so it lives here.
class DemoHeartbeat : public engine::Cloneable<DemoHeartbeat, engine::Behaviour> {
 public:
  // Filled in by BuildDemo after the component has been added, so Beat tests both pointers at each
  // beat and skips one that is null.
  Animator* sun = nullptr;
  ParticleSystem* explosion = nullptr;

  void Start() override { StartCoroutine(Beat()); }

 private:
  engine::Routine Beat() {
    while (true) {
      // The wait comes before the work, so the first beat falls two seconds after Start.
      co_await engine::WaitForSeconds{2.0f};
      if (sun) sun->SetTrigger("Move");
      if (explosion) explosion->Play();
    }
  }
};

// The pivot is a fraction of the picture's size. The default centres the picture on its position;
// {0.5, 0} stands it on its bottom edge, which suits the hill and the flowers.
GameObject* MakeSprite(const char* name, const char* file, float pixelsPerUnit, Vector3 position, int order,
                       engine::Vector2 pivot = {0.5f, 0.5f}) {
  GameObject* object = GameObject::Create(name);
  object->GetTransform()->SetPosition(position);
  object->AddComponent<SpriteRenderer>(Sprite(file, pixelsPerUnit, pivot), order);
  return object;
}

void MakeCamera() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform()->SetPosition({0, 0, -10});
  auto* component = camera->AddComponent<engine::Camera>();
  component->SetOrthographicSize(5.0f);
  component->SetBackgroundColor({0.62f, 0.84f, 0.96f, 1.0f});
}

// Two states: Idle turns for ever, and the Move trigger leads to Shake, which finds its own way
// back.
Animator* MakeSun() {
  GameObject* sun = MakeSprite("Sun", "demo/sun.svg", 100, {1.7f, 3.7f, 0}, 0);
  auto* animator = sun->AddComponent<Animator>();
  animator->AddParameter("Move", Animator::ParameterType::Trigger);
  AnimationClip idle("Idle", 6.0f, true);
  // The angle runs from 0 to -60 in 6 seconds, 10 degrees a second, then starts again at 0. The
  // turn looks unbroken only with a picture that repeats every 60 degrees.
  idle.Track("").rotation = {{0, 0}, {6, -60}};  // a slow turn
  AnimationClip shake("Shake", 0.4f);
  // The swings shrink from 0.12 to 0.08 to 0.04 and the last key is zero. Idle has no position or
  // scale track, so Shake itself has to end at rest in both.
  shake.Track("").position = {
      {0, {}},   {0.05f, {0.12f, 0, 0}}, {0.15f, {-0.12f, 0, 0}}, {0.25f, {0.08f, 0, 0}}, {0.35f, {-0.04f, 0, 0}},
      {0.4f, {}}};
  shake.Track("").scale = {{0, {1, 1, 1}}, {0.1f, {1.15f, 0.9f, 1}}, {0.4f, {1, 1, 1}}};
  animator->AddState(idle);
  animator->AddState(shake);
  animator->AddTransition({"Idle", "Shake", {{"Move", Animator::Condition::Mode::If}}});
  // No parameter is tested here: leaving Shake rests on the exit values, true and 1.0, which stand
  // for the end of the clip.
  animator->AddTransition({"Shake", "Idle", {}, true, 1.0f});
  return animator;
}

void MakeGarden() {
  MakeSprite("Hill", "demo/hill.svg", 80, {0, -5.0f, 0}, 1, {0.5f, 0.0f});
  // Three flowers overlapping in sorting order; the middle one tinted pink.
  MakeSprite("Flower Back", "demo/flower.svg", 100, {-2.1f, -3.9f, 0}, 2, {0.5f, 0.0f});
  // The sorting order rises as the flowers step down (-3.9, -4.1, -4.3), so the lower flower
  // covers the one behind it.
  GameObject* pink = MakeSprite("Flower Tinted", "demo/flower.svg", 100, {-1.6f, -4.1f, 0}, 3, {0.5f, 0.0f});
  pink->GetComponent<SpriteRenderer>()->SetColor({1.0f, 0.45f, 0.7f, 1.0f});
  MakeSprite("Flower Front", "demo/flower.svg", 100, {-1.15f, -4.3f, 0}, 4, {0.5f, 0.0f});
  // The same arrow twice: as drawn, and mirrored by a negative scale.
  MakeSprite("Arrow", "demo/arrow.svg", 100, {-1.2f, 1.9f, 0}, 5);
  GameObject* mirrored = MakeSprite("Arrow Mirrored", "demo/arrow.svg", 100, {1.2f, 1.9f, 0}, 5);
  mirrored->GetTransform()->SetLocalScale({-1, 1, 1});
}

void MakeWalker() {
  GameObject* walker = MakeSprite("Ladybird", "demo/ladybird.svg", 110, {0, -2.9f, 0}, 6);
  auto* animator = walker->AddComponent<Animator>();
  // The parameter starts true, so the condition for leaving Idle holds from the outset. Setting it
  // to false leads back to Idle and its single standing picture.
  animator->AddParameter("Walk", Animator::ParameterType::Bool, true);
  AnimationClip idle("Idle", 1.0f, true);
  idle.Track("").sprite = {{0, Sprite("demo/ladybird.svg", 110)}};
  // Across the garden and back, turning round at each end, stepping all the while.
  AnimationClip walk("Walk", 6.0f, true);
  auto& track = walk.Track("");
  // The legs are 1.6 units in 1.5 s, 3.2 in 3 s and 1.6 in 1.5 s, so the pace is the same
  // throughout. Starting and ending at zero keeps the loop free of a jump.
  track.position = {{0, {0, 0, 0}}, {1.5f, {1.6f, 0, 0}}, {4.5f, {-1.6f, 0, 0}}, {6, {0, 0, 0}}};
  // Each turn is squeezed between two keys 0.01 s apart. With keys further apart the picture would
  // visibly shrink to nothing and open out again mirrored.
  track.scale = {{0, {1, 1, 1}}, {1.49f, {1, 1, 1}}, {1.5f, {-1, 1, 1}}, {4.49f, {-1, 1, 1}}, {4.5f, {1, 1, 1}}};
  // 40 steps of 0.15 s fill the 6 s clip exactly. The count is even, so the last step shows the
  // stepping picture and the loop goes on with the plain one.
  for (int step = 0; step < 40; ++step)
    track.sprite.push_back({step * 0.15f, Sprite(step % 2 ? "demo/ladybird-step.svg" : "demo/ladybird.svg", 110)});
  animator->AddState(idle);
  animator->AddState(walk);
  animator->AddTransition({"Idle", "Walk", {{"Walk", Animator::Condition::Mode::If}}});
  animator->AddTransition({"Walk", "Idle", {{"Walk", Animator::Condition::Mode::IfNot}}});
}

void MakeWarning() {
  GameObject* warning = MakeSprite("Warning", "demo/warning.svg", 120, {-1.7f, 3.7f, 0}, 5);
  auto* animator = warning->AddComponent<Animator>();
  AnimationClip pulse("Pulse", 0.8f, true);
  // Equal first and last keys let the pulse repeat without a jerk.
  pulse.Track("").scale = {{0, {1, 1, 1}}, {0.4f, {1.25f, 1.25f, 1}}, {0.8f, {1, 1, 1}}};
  animator->AddState(pulse);
}

void MakeSparkleBurst() {
  ParticleSystem::Settings s;
  s.duration = 1.5f;
  s.looping = true;
  // One burst per 1.5 s loop. The longest life is 1.1 s, so a burst has died out before the next
  // begins.
  s.bursts = {{0.0f, 28}};
  s.startLifetime = {0.7f, 1.1f};
  s.startSpeed = {1.2f, 3.2f};
  s.startSize = {0.22f, 0.42f};
  s.angularVelocity = {-180, 180};
  s.startColor = {1.0f, 0.93f, 0.45f, 1};
  s.startColorAlt = {1.0f, 1.0f, 1.0f, 1};
  s.gravityModifier = 0.25f;
  s.drag = 1.2f;
  s.colorOverLifetime = {{Color::White(), 0.0f}, {Color::White(), 0.6f}, {Color::White().WithAlpha(0), 1.0f}};
  s.sizeOverLifetime = engine::Curve::Linear(1.0f, 0.3f);
  s.sprite = Sprite("demo/star.svg", 64);
  s.sortingOrder = 8;
  GameObject* burst = GameObject::Create("Sparkle Burst");
  burst->GetTransform()->SetPosition({0, 0.3f, 0});
  burst->AddComponent<ParticleSystem>(s);
}

void MakeBubbles() {
  ParticleSystem::Settings s;
  s.duration = 3.0f;
  s.looping = true;
  s.prewarm = true;  // the stream is already up when the scene opens
  // At 5 a second and lives of 2.5 to 3.5 s, about 15 bubbles are in the air at a time.
  s.rateOverTime = 5.0f;
  s.startLifetime = {2.5f, 3.5f};
  s.startSpeed = {0.5f, 0.9f};
  s.startSize = {0.18f, 0.36f};
  s.sprite = Sprite("demo/bubble.svg", 64);
  s.shape = ParticleSystem::ShapeType::Cone;
  s.coneAngle = 12.0f;
  s.radius = 0.3f;
  // Transparent at both ends, so bubbles neither pop in nor vanish abruptly.
  s.colorOverLifetime = {
      {Color::White().WithAlpha(0), 0.0f}, {Color::White(), 0.15f}, {Color::White().WithAlpha(0), 1.0f}};
  s.sizeOverLifetime = engine::Curve::Linear(0.6f, 1.3f);
  s.sortingOrder = 7;
  GameObject* bubbles = GameObject::Create("Bubbles");
  bubbles->GetTransform()->SetPosition({1.7f, -3.6f, 0});
  bubbles->AddComponent<ParticleSystem>(s);
}

ParticleSystem* MakeExplosion() {
  ParticleSystem::Settings fire;
  fire.duration = 0.5f;
  fire.playOnAwake = false;
  fire.bursts = {{0.0f, 60}};
  fire.startLifetime = {0.4f, 0.9f};
  fire.startSpeed = {2.0f, 5.5f};
  fire.startSize = {0.2f, 0.45f};
  fire.drag = 2.5f;
  fire.maxParticles = 80;
  fire.colorOverLifetime = {{{1.0f, 0.95f, 0.6f, 1}, 0.0f},
                            {{1.0f, 0.6f, 0.1f, 1}, 0.35f},
                            {{0.8f, 0.15f, 0.05f, 0.8f}, 0.7f},
                            {{0.3f, 0.1f, 0.05f, 0.0f}, 1.0f}};
  fire.sortingOrder = 9;
  GameObject* explosion = GameObject::Create("Explosion");
  explosion->GetTransform()->SetPosition({-1.3f, -0.9f, 0});
  auto* system = explosion->AddComponent<ParticleSystem>(fire);

  // A copy of the fire, so its duration, the cap of 80 particles and playOnAwake = false carry
  // over. A change to the fire above reaches the smoke too, unless it is overridden below.
  ParticleSystem::Settings smoke = fire;
  // The smoke starts 0.05 s late and lives at most 1.6 s, so it is gone by 1.65 s, before the next
  // beat at two seconds.
  smoke.bursts = {{0.05f, 14}};
  smoke.startLifetime = {1.0f, 1.6f};
  smoke.startSpeed = {0.4f, 1.2f};
  smoke.startSize = {0.5f, 0.8f};
  smoke.drag = 1.0f;
  smoke.gravityModifier = -0.08f;  // smoke drifts up
  smoke.startColor = {0.45f, 0.45f, 0.48f, 0.7f};
  smoke.startColorAlt = {0.6f, 0.6f, 0.62f, 0.6f};
  smoke.colorOverLifetime = {{Color::White(), 0.0f}, {Color::White().WithAlpha(0), 1.0f}};
  smoke.sizeOverLifetime = engine::Curve::Linear(0.6f, 1.6f);
  // One below the fire's 9, so the flames are drawn over the smoke.
  smoke.sortingOrder = 8;
  GameObject* smokeObject = GameObject::Create("Smoke", explosion->GetTransform());
  smokeObject->AddComponent<ParticleSystem>(smoke);
  return system;
}

void BuildDemo(engine::Scene&) {
  MakeCamera();
  Animator* sun = MakeSun();
  MakeGarden();
  MakeWalker();
  MakeWarning();
  MakeSparkleBurst();
  MakeBubbles();
  ParticleSystem* explosion = MakeExplosion();
  explosion->Play();  // the first one goes off at once, the rest every two seconds
  auto* heartbeat = GameObject::Create("Demo Heartbeat")->AddComponent<DemoHeartbeat>();
  heartbeat->sun = sun;
  heartbeat->explosion = explosion;
}

}  // namespace

void RegisterDemoScene(engine::SceneManager& scenes) { scenes.Register("Demo", {nullptr, BuildDemo}); }

}  // namespace app

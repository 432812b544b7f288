#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Curve.h"
#include "platform/render/Gradient.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldDrawable.h"
#include "platform/scene/Fields.h"

namespace engine {

// A particle emitter for hit bursts, bubbles, sparkles and explosions. Particles live
// in a pool sized by MaxParticles, are advanced by the renderer each frame (game time,
// or real time if asked) and drawn as tinted quads of a soft dot or a sprite, in the
// world's sorting order.
class ParticleSystem : public Cloneable<ParticleSystem, Behaviour>, public WorldDrawable {
 public:
  HF_DESIGNER_FIELDS(ParticleSystem);

  enum class StopBehavior { StopEmittingAndClear, StopEmitting };
  enum class ShapeType {
    Circle,  // from a disc of Radius, in every direction
    Cone     // from a line of 2 x Radius across the object's up, within ConeAngle of up
  };
  enum class SimulationSpace {
    World,  // particles stay where they were born when the emitter moves
    Local   // particles move with the emitter
  };
  HF_DESCRIBE_NESTED_ENUM(ShapeType, Circle, Cone)
  HF_DESCRIBE_NESTED_ENUM(SimulationSpace, World, Local)

  struct Range {
    float min = 0.0f;
    float max = 0.0f;
    constexpr Range() = default;
    constexpr Range(float value) : min(value), max(value) {}
    constexpr Range(float min_, float max_) : min(min_), max(max_) {}
  };
  struct Burst {
    float time = 0.0f;  // seconds after the start of each cycle
    int count = 10;
    BOOST_DESCRIBE_CLASS(Burst, (), (time, count), (), ())
  };

  // Everything a designer sets on an effect.
  struct Settings {
    // main
    float duration = 1.0f;  // one emission cycle, seconds
    bool looping = false;
    bool prewarm = false;  // looping: start as if one cycle had already played
    bool playOnAwake = true;
    bool useUnscaledTime = false;  // keep playing while the game is paused
    Range startLifetime{1.0f};
    Range startSpeed{2.0f};
    Range startSize{0.25f};
    Range startRotation{0.0f};    // degrees
    Range angularVelocity{0.0f};  // degrees per second
    Color startColor = Color::White();
    Color startColorAlt = Color::White();  // each particle picks a colour between the two
    float gravityModifier = 0.0f;          // 1 = 9.81 world units per second squared downwards
    float drag = 0.0f;                     // share of speed lost per second
    int maxParticles = 100;
    SimulationSpace simulationSpace = SimulationSpace::World;
    // emission
    float rateOverTime = 0.0f;  // particles per second
    std::vector<Burst> bursts;
    // shape
    ShapeType shape = ShapeType::Circle;
    float radius = 0.0f;
    float coneAngle = 25.0f;  // degrees either side of up
    // over the particle's life (0 at birth, 1 at death)
    Gradient colorOverLifetime;
    Curve sizeOverLifetime;
    // look
    Sprite sprite;  // not set: a soft round dot
    int sortingOrder = 0;
    std::uint32_t randomSeed = 0;  // 0: a seed of its own, fixed per effect
  };

  ParticleSystem();
  explicit ParticleSystem(Settings settings);
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  const Settings& GetSettings() const { return _settings; }
  // Changes the settings; a larger MaxParticles grows the pool (the only allocation).
  void SetSettings(Settings settings);
  bool PlayOnAwake() const { return _settings.playOnAwake; }
  void SetPlayOnAwake(bool play) { _settings.playOnAwake = play; }
  int SortingOrder() const override { return _settings.sortingOrder; }
  void SetSortingOrder(int order) { _settings.sortingOrder = order; }

  // Starts emitting from the beginning of a cycle (bursts at time 0 come out in this
  // frame); with `withChildren` the effects on child objects start too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  // Removes every live particle (emission goes on if playing).
  void Clear(bool withChildren = true);
  // Emits `count` particles now.
  void Emit(int count);
  // From Play until it is stopped, or until a finished cycle's last particle dies.
  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _emitting; }
  // Playing, or particles still alive.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds into the current cycle.
  float Time() const { return _time; }

  // Renderer side: advances the effect by the frame time of its clock.
  void Simulate();
  void Simulate(float deltaTime);
  void DrawWorld(RenderDevice& device, const Camera& camera) override;
  // An effect on an interface canvas is drawn there, among the widgets, instead of in
  // the world (a UIParticleRenderer on its object asks for this).
  void SetDrawnOnCanvas(bool onCanvas) { _drawnOnCanvas = onCanvas; }
  bool DrawnOnCanvas() const { return _drawnOnCanvas; }
  // Draws the particles as offsets from the emitter in its local units, mapped to
  // picture pixels by `localToPicture`.
  void DrawOnCanvas(RenderDevice& device, const Affine2D& localToPicture, float pixelsPerUnit);

  void OnEnable() override;
  void OnDisable() override;
  // Sizes the pool for the file's MaxParticles and takes up its random seed.
  void OnFieldsRead(std::string& problem) override;

 private:
  struct Particle {
    Vector2 position;  // world, or offset from the emitter in local space
    Vector2 velocity;
    float rotation;
    float angularVelocity;
    float size;
    Color color;
    float age;
    float lifetime;
  };

  template <class Fn>
  void ForEachInHierarchy(bool withChildren, Fn&& fn);
  void Reserve();
  void Restart();
  void AdvanceParticles(float deltaTime);
  void Emitting(float deltaTime);
  // The particles of the bursts due by `cycleTime`; `advance` moves past them.
  int64_t DueBursts(float cycleTime, bool advance = true);
  void SpawnOne(const Vector2& origin, float upDegrees);
  float RandomUnit();
  float RandomIn(const Range& range);
  const Texture* ParticleTexture(float pixelsPerUnit);
  void DrawThrough(RenderDevice& device, const Affine2D& toPicture, const Vector2& base, float pixelsPerUnit);
  void Register();
  void Unregister();

  Settings _settings;
  std::vector<Particle> _particles;
  std::vector<RenderDevice::Vertex> _vertices;
  std::vector<int> _indices;
  bool _playing = false;
  bool _emitting = false;
  float _time = 0.0f;
  float _rateCarry = 0.0f;
  size_t _nextBurst = 0;
  std::uint32_t _randomState = 0;
  bool _registered = false;
  bool _drawnOnCanvas = false;

  std::shared_ptr<Texture> _texture;
  int _texturePixels = 0;
};

}  // namespace engine

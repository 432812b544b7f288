/*
 * Emits, moves and draws the particles of one effect from a pool capped by its settings. Restart
 * resets the cycle. Each Simulate then ages and moves the living particles before Emitting adds up
 * the bursts and the steady rate due in the step and spawns them through Emit and SpawnOne.
 * Drawing turns the pool into one batch of quads, using indices that Reserve built beforehand.
 * Each system has its own random state, and it is listed with the renderer while enabled.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/RenderCodecs.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

std::uint32_t SeedFrom(std::uint64_t value) {
  // splitmix-style scramble so neighbouring effects get unrelated sequences
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  const auto seed = static_cast<std::uint32_t>(value ^ (value >> 31));
  // Zero must not come out: xorshift maps zero to zero, so RandomUnit would return 0 for ever.
  return seed != 0 ? seed : 0x2545F491u;
}

// Turns counterclockwise with y upwards: {1, 0} by 90 degrees becomes {0, 1}.
Vector2 Rotated(const Vector2& v, float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void ParticleSystem::DeclareFields(Fields<ParticleSystem>& fields) {
  HF_SETTINGS_FIELD(_settings, duration).Min(0);
  HF_SETTINGS_FIELD(_settings, looping);
  HF_SETTINGS_FIELD(_settings, prewarm);
  HF_SETTINGS_FIELD(_settings, playOnAwake);
  HF_SETTINGS_FIELD(_settings, useUnscaledTime);
  HF_SETTINGS_FIELD(_settings, startLifetime).Min(0);
  HF_SETTINGS_FIELD(_settings, startSpeed);
  HF_SETTINGS_FIELD(_settings, startSize).Min(0);
  HF_SETTINGS_FIELD(_settings, startRotation);
  HF_SETTINGS_FIELD(_settings, angularVelocity);
  HF_SETTINGS_FIELD(_settings, startColor);
  HF_SETTINGS_FIELD(_settings, startColorAlt);
  HF_SETTINGS_FIELD(_settings, gravityModifier);
  HF_SETTINGS_FIELD(_settings, drag).Min(0);
  // The cap also sets the size of the buffers in Reserve: 10000 particles take 40000 vertices and
  // 60000 indices.
  HF_SETTINGS_FIELD(_settings, maxParticles).Range(0, 10000);
  HF_SETTINGS_FIELD(_settings, simulationSpace);
  HF_SETTINGS_FIELD(_settings, rateOverTime).Min(0);
  HF_SETTINGS_FIELD(_settings, bursts);
  HF_SETTINGS_FIELD(_settings, shape);
  HF_SETTINGS_FIELD(_settings, radius).Min(0);
  HF_SETTINGS_FIELD(_settings, coneAngle).Range(0, 180);
  HF_SETTINGS_FIELD(_settings, colorOverLifetime);
  HF_SETTINGS_FIELD(_settings, sizeOverLifetime);
  HF_SETTINGS_FIELD(_settings, sprite);
  HF_SETTINGS_FIELD(_settings, sortingOrder);
  HF_SETTINGS_FIELD(_settings, randomSeed);
}

void ParticleSystem::OnFieldsRead(std::string&) {
  // A seed of 0 asks for no fixed sequence, so the state made by the constructor stays.
  if (_settings.randomSeed != 0) _randomState = SeedFrom(_settings.randomSeed);
  Reserve();
}

ParticleSystem::ParticleSystem() : ParticleSystem(Settings{}) {}

ParticleSystem::ParticleSystem(Settings settings) : _settings(std::move(settings)) {
  _randomState = SeedFrom(_settings.randomSeed != 0 ? _settings.randomSeed : CreationIndex());
  Reserve();
}

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other), WorldDrawable(other), _settings(other._settings) {
  // Only the settings are taken over, not the living particles. The creation index is mixed into a
  // fixed seed so that copies of one effect do not all look alike.
  _randomState = SeedFrom(_settings.randomSeed != 0 ? _settings.randomSeed + CreationIndex() : CreationIndex());
  Reserve();
}

// The renderer was given a plain pointer to this object, so it has to be withdrawn before the
// object goes.
ParticleSystem::~ParticleSystem() { Unregister(); }

void ParticleSystem::SetSettings(Settings settings) {
  _settings = std::move(settings);
  std::stable_sort(_settings.bursts.begin(), _settings.bursts.end(),
                   [](const Burst& a, const Burst& b) { return a.time < b.time; });
  Reserve();
  // A lowered cap takes effect at once by dropping the particles at the end of the pool. SpawnOne
  // and the index buffer rely on the pool never exceeding the cap.
  if (static_cast<int>(_particles.size()) > _settings.maxParticles)
    _particles.resize(static_cast<size_t>(std::max(0, _settings.maxParticles)));
}

void ParticleSystem::Reserve() {
  // DueBursts stops at the first burst that is still to come, so the list must be in time order.
  std::stable_sort(_settings.bursts.begin(), _settings.bursts.end(),
                   [](const Burst& a, const Burst& b) { return a.time < b.time; });
  // Settings from code may hold a negative cap, which would become a huge number as size_t.
  const auto capacity = static_cast<size_t>(std::max(0, _settings.maxParticles));
  _particles.reserve(capacity);
  _vertices.reserve(capacity * 4);
  // Two triangles per particle, fixed for the pool's life.
  const size_t before = _indices.size() / 6;
  // Existing indices stay valid whatever the cap, so only new ones are added: going from 100 to
  // 150 particles appends entries for 100 to 149. A smaller cap leaves the extra ones unused.
  for (size_t i = before; i < capacity; ++i) {
    const int v = static_cast<int>(i * 4);
    // Particle 2 owns vertices 8 to 11 and gets the triangles 8, 9, 10 and 8, 10, 11, matching the
    // corner order in DrawThrough.
    for (int index : {v, v + 1, v + 2, v, v + 2, v + 3}) _indices.push_back(index);
  }
}

// ---- playing ------------------------------------------------------------------

template <class Fn>
void ParticleSystem::ForEachInHierarchy(bool withChildren, Fn&& fn) {
  fn(*this);
  if (!withChildren) return;
  // Walks the child objects without building a list, so playing an effect in the
  // middle of a game allocates nothing.
  auto visit = [&](auto&& self, Transform* transform) -> void {
    for (Transform* child : transform->Children()) {
      for (const auto& component : child->GetGameObject()->Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) fn(*system);
      // Goes down the whole tree, not only direct children. The lambda receives itself as an
      // argument because it cannot call itself by name.
      self(self, child);
    }
  };
  visit(visit, GetTransform());
}

void ParticleSystem::Play(bool withChildren) {
  ForEachInHierarchy(withChildren, [](ParticleSystem& system) { system.Restart(); });
}

// Starts the cycle from zero but leaves living particles alone, so replaying a running effect lets
// the old ones fade out among the new.
void ParticleSystem::Restart() {
  _playing = true;
  _emitting = true;
  _time = 0.0f;
  _rateCarry = 0.0f;
  _nextBurst = 0;
  if (_settings.prewarm && _settings.looping) {
    // One whole cycle in small steps, so the stream is already spread out (a minute at
    // most: a longer cycle looks the same after it).
    constexpr float step = 1.0f / 30.0f;
    constexpr float longest = 60.0f;
    // A duration of 2 seconds takes 60 steps; the limit of 60 seconds keeps it to 1800.
    const int steps = static_cast<int>(std::ceil(std::clamp(_settings.duration, 0.0f, longest) / step));
    for (int i = 0; i < steps; ++i) Simulate(step);
    return;
  }
  // Bursts at the start come out at once, so a hit shows in the frame it happens.
  Emitting(0.0f);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEachInHierarchy(withChildren, [behavior](ParticleSystem& system) {
    system._playing = false;
    system._emitting = false;
    // With the other behaviour the living particles stay in the pool, and later Simulate calls
    // still age them until they are gone.
    if (behavior == StopBehavior::StopEmittingAndClear) system._particles.clear();
  });
}

// Leaves the playing and emitting flags alone, so an effect that is emitting goes on with new
// particles.
void ParticleSystem::Clear(bool withChildren) {
  ForEachInHierarchy(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
  // With a cap of 100 and 95 alive, a request for 20 spawns 5. Zero, negative counts and a full
  // pool end at the check below.
  count = std::min(count, _settings.maxParticles - ParticleCount());
  if (count <= 0) return;
  const Transform* transform = GetTransform();
  const Vector2 origin(transform->Position());
  const float up = transform->EulerAngles().z;
  for (int i = 0; i < count; ++i) SpawnOne(origin, up);
}

// ---- simulation ---------------------------------------------------------------

void ParticleSystem::Simulate() { Simulate(_settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Simulate(float deltaTime) {
  // Written as a negated comparison so that NaN is caught too. A step of zero moves nothing but
  // can still release bursts that are due.
  if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) deltaTime = 0.0f;
  // Runs before emitting, so a new particle is first drawn at its spawn point and not one step
  // further on.
  AdvanceParticles(deltaTime);
  if (_emitting) Emitting(deltaTime);
  // After a single cycle ends, the effect still counts as playing until its last particle has
  // died.
  if (_playing && !_emitting && _particles.empty()) _playing = false;  // a finished cycle
}

void ParticleSystem::AdvanceParticles(float deltaTime) {
  const float fall = _settings.gravityModifier * kGravity * deltaTime;
  // Drag 2 over 0.1 s keeps 0.8 of the speed. The floor at 0 stops a long step from reversing the
  // motion: drag 4 over 0.5 s would give -1.
  const float keep = std::max(0.0f, 1.0f - _settings.drag * deltaTime);
  for (size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += deltaTime;
    if (p.age >= p.lifetime) {
      p = _particles.back();  // order does not matter: swap the last one in
      _particles.pop_back();
      // The index stays where it is, because the particle swapped in has not been advanced yet.
      continue;
    }
    p.velocity.y -= fall;
    p.velocity = p.velocity * keep;
    p.position += p.velocity * deltaTime;
    p.rotation += p.angularVelocity * deltaTime;
    ++i;
  }
}

void ParticleSystem::Emitting(float deltaTime) {
  // A tiny minimum keeps the division into cycles below away from zero.
  const float duration = std::max(0.0001f, _settings.duration);
  if (!std::isfinite(deltaTime)) deltaTime = 0.0f;
  _time += deltaTime;
  // Bursts and rate over this step, across cycle ends when looping. However long the
  // step, this is a fixed amount of work: whole cycles are counted, not walked.
  int64_t due = DueBursts(std::min(_time, duration));
  if (_time >= duration) {
    if (!_settings.looping) {
      _emitting = false;
    } else {
      // With a duration of 2 and a time of 5.5, cycles is 2 and the time left is 1.5. The bursts
      // are then the rest of the first cycle, one whole cycle, and those of the new cycle up to
      // 1.5.
      const double cycles = std::floor(static_cast<double>(_time) / duration);
      _time = static_cast<float>(static_cast<double>(_time) - cycles * duration);
      if (!(_time >= 0.0f && _time < duration)) _time = 0.0f;  // rounding at the edge
      _nextBurst = 0;
      // Whole cycles after the first cost at most one cycle of bursts each, capped below.
      const double wholeCycles = std::min(cycles - 1.0, static_cast<double>(_settings.maxParticles));
      // Counts a full cycle without moving _nextBurst, which has just been reset for the cycle now
      // starting.
      if (wholeCycles > 0) due += static_cast<int64_t>(wholeCycles) * DueBursts(duration, false);
      due += DueBursts(_time);
    }
  }
  // The fraction left over is carried, so slow rates still emit. At 25 per second and steps of 0.1
  // s, the first step gives 2.5, emits 2 and carries 0.5; the next reaches 3 and emits 3.
  const double rate = static_cast<double>(_rateCarry) + static_cast<double>(_settings.rateOverTime) * deltaTime;
  const double fromRate = std::isfinite(rate) && rate > 0 ? std::floor(rate) : 0.0;
  _rateCarry = static_cast<float>(fromRate > 0 ? rate - fromRate : std::max(0.0, rate));
  // Narrowing to float can round a fraction up to 1, and an endless rate leaves no usable
  // remainder; both start again from 0.
  if (!std::isfinite(_rateCarry) || _rateCarry >= 1.0f) _rateCarry = 0.0f;
  const int room = std::max(0, _settings.maxParticles - ParticleCount());
  const double wanted = static_cast<double>(due) + fromRate;
  // The limit is applied while the number is still a double, so a huge total cannot overflow the
  // int. What does not fit is dropped and not owed to later steps.
  if (room > 0 && wanted >= 1.0) Emit(static_cast<int>(std::min(wanted, static_cast<double>(room))));
}

int64_t ParticleSystem::DueBursts(float cycleTime, bool advance) {
  int64_t due = 0;
  size_t next = advance ? _nextBurst : 0;
  // The comparison includes equality, so a burst at time 0 comes out in the zero-length step that
  // Restart makes. Negative counts add nothing.
  while (next < _settings.bursts.size() && _settings.bursts[next].time <= cycleTime)
    due += std::max(0, _settings.bursts[next++].count);
  // Moving past the counted bursts makes each one fire once per cycle.
  if (advance) _nextBurst = next;
  return due;
}

void ParticleSystem::SpawnOne(const Vector2& origin, float upDegrees) {
  if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
  Vector2 offset, direction;
  if (_settings.shape == ShapeType::Circle) {
    const float angle = RandomUnit() * 360.0f;
    direction = Rotated({1, 0}, angle);
    // The square root spreads the starts evenly over the area. With radius 2, a draw of 0.25 gives
    // a distance of 1, so a quarter of the particles start in the inner quarter of the disc.
    offset = direction * (_settings.radius * std::sqrt(RandomUnit()));
  } else {
    // The cone angle is the spread to each side: 30 gives directions from 30 degrees on one side
    // of the emitter's up to 30 on the other.
    direction = Rotated({0, 1}, upDegrees + (RandomUnit() * 2.0f - 1.0f) * _settings.coneAngle);
    // Starts lie on a line across the emitter, up to one radius to either side, turned along with
    // it.
    offset = Rotated({(RandomUnit() * 2.0f - 1.0f) * _settings.radius, 0}, upDegrees);
  }
  Particle p{};
  // World particles stay where they were born when the emitter moves. Local ones hold only an
  // offset, and drawing adds the emitter's current position.
  p.position = _settings.simulationSpace == SimulationSpace::World ? origin + offset : offset;
  // The draws from here on come from one sequence, so changing their order changes the look of
  // effects with a fixed seed.
  p.velocity = direction * RandomIn(_settings.startSpeed);
  p.rotation = RandomIn(_settings.startRotation);
  p.angularVelocity = RandomIn(_settings.angularVelocity);
  p.size = RandomIn(_settings.startSize);
  p.color = Color::Lerp(_settings.startColor, _settings.startColorAlt, RandomUnit());
  p.age = 0.0f;
  // Kept above zero because drawing divides the age by it.
  p.lifetime = std::max(0.001f, RandomIn(_settings.startLifetime));
  _particles.push_back(p);
}

float ParticleSystem::RandomUnit() {
  // xorshift32: cheap, and each effect keeps its own sequence, so effects never
  // change the draws of the game's global generator.
  _randomState ^= _randomState << 13;
  _randomState ^= _randomState >> 17;
  _randomState ^= _randomState << 5;
  // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
  return static_cast<float>(_randomState >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::RandomIn(const Range& range) { return range.min + (range.max - range.min) * RandomUnit(); }

// ---- drawing ------------------------------------------------------------------

const Texture* ParticleSystem::ParticleTexture(float pixelsPerUnit) {
  Renderer* renderer = Renderer::Find();
  if (renderer == nullptr) return nullptr;
  if (!_settings.sprite.IsSet()) {
    if (!_texture) _texture = renderer->Sprites().SoftCircle();
    return _texture.get();
  }
  // Rasterised once at the largest size a particle reaches.
  const float largest =
      std::max(_settings.startSize.min, _settings.startSize.max) * _settings.sizeOverLifetime.MaxValue();
  // A largest size of 0.5 units at 100 pixels per unit asks for 50 pixels. The limits keep tiny
  // and huge effects to a usable texture size.
  const int pixels = std::clamp(static_cast<int>(std::ceil(largest * pixelsPerUnit)), 4, 1024);
  // A change in scale, such as a camera zoom, can alter the pixel size, and the sprite is then
  // fetched again.
  if (!_texture || pixels != _texturePixels) {
    _texture = renderer->Sprites().Get(_settings.sprite.file, pixels, pixels);
    _texturePixels = pixels;
  }
  return _texture.get();
}

void ParticleSystem::DrawWorld(RenderDevice& device, const Camera& camera) {
  if (_drawnOnCanvas) return;  // its canvas draws it, in the interface's order
  // World positions are complete already, so only local ones need the emitter's position added.
  const Vector2 base =
      _settings.simulationSpace == SimulationSpace::Local ? Vector2(GetTransform()->Position()) : Vector2::Zero();
  DrawThrough(device, camera.WorldToPictureMatrix(), base, camera.PixelsPerUnit());
}

void ParticleSystem::DrawOnCanvas(RenderDevice& device, const Affine2D& localToPicture, float pixelsPerUnit) {
  // Offsets from the emitter, in its local units.
  const Vector2 base =
      _settings.simulationSpace == SimulationSpace::Local ? Vector2::Zero() : -Vector2(GetTransform()->Position());
  // The matrix expects positions relative to the emitter, so here it is the world particles that
  // need shifting, by taking its position away.
  DrawThrough(device, localToPicture, base, pixelsPerUnit);
}

void ParticleSystem::DrawThrough(RenderDevice& device, const Affine2D& toPicture, const Vector2& base,
                                 float pixelsPerUnit) {
  if (_particles.empty()) return;
  const Texture* texture = ParticleTexture(pixelsPerUnit);
  if (texture == nullptr) return;
  const bool fades = !_settings.colorOverLifetime.Keys().empty();
  _vertices.clear();
  for (const Particle& p : _particles) {
    const float life = p.age / p.lifetime;
    const float half = 0.5f * p.size * _settings.sizeOverLifetime.Evaluate(life);
    const Color color = fades ? p.color * _settings.colorOverLifetime.Evaluate(life) : p.color;
    const Vector2 centre = base + p.position;
    const Vector2 right = Rotated({half, 0}, p.rotation), up = Rotated({0, half}, p.rotation);
    // The corners run from top left to top right, bottom right and bottom left before rotation.
    // The texture coordinates below and the prepared indices follow the same order.
    const Vector2 corners[4] = {centre - right + up, centre + right + up, centre + right - up, centre - right - up};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) _vertices.push_back({Vector2(toPicture.MultiplyPoint(corners[k])), uvs[k], color});
  }
  // Passes just the first six indices per living particle; the rest of the buffer belongs to
  // unused places in the pool.
  device.DrawGeometry(texture, _vertices, std::span<const int>(_indices.data(), _particles.size() * 6));
}

// ---- lifecycle ----------------------------------------------------------------

void ParticleSystem::OnEnable() {
  Register();
  // Plays only this system, since each child system has its own playOnAwake and starts from its
  // own OnEnable.
  if (_settings.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // A hidden effect keeps nothing to show when it comes back.
  _playing = false;
  _emitting = false;
  _particles.clear();
  Unregister();
}

void ParticleSystem::Register() {
  if (_registered) return;
  if (Renderer* renderer = Renderer::Find()) {
    renderer->AddDrawable(this);
    renderer->AddParticleSystem(this);
    // Set only once a renderer was found, so a call made without one leaves the way open for a
    // later try.
    _registered = true;
  }
}

void ParticleSystem::Unregister() {
  if (!_registered) return;
  if (Renderer* renderer = Renderer::Find()) {
    renderer->RemoveDrawable(this);
    renderer->RemoveParticleSystem(this);
  }
  // Cleared even when the renderer has already gone, so that enabling again registers anew.
  _registered = false;
}

}  // namespace engine

#pragma once

#include <string_view>

#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/Curve.h"
#include "platform/render/Gradient.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/DesignerData.h"

namespace engine {

// Reads particle effects, gradients and animators from designer data, so effects and
// animations are tuned in assets/data without recompiling. Every key is optional and
// falls back to the engine's default; a key of the wrong kind throws DesignerDataError
// naming the file and the key.
//
// Particle effect:
//   {"duration": 0.6, "looping": false, "prewarm": false, "playOnAwake": false,
//    "useUnscaledTime": false, "startLifetime": [0.4, 0.6], "startSpeed": 2.5,
//    "startSize": [0.1, 0.2], "startRotation": [0, 360], "angularVelocity": 0,
//    "startColor": "#F2B01EFF", "startColorAlt": "#FFFFFF", "gravityModifier": 0.5,
//    "drag": 1.0, "maxParticles": 40, "simulationSpace": "World" | "Local",
//    "rateOverTime": 0, "bursts": [{"time": 0, "count": 14}],
//    "shape": "Circle" | "Cone", "radius": 0.1, "coneAngle": 25,
//    "colorOverLifetime": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#FFFFFF00"}],
//    "sizeOverLifetime": [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}],
//    "sprite": "effects/star.svg", "pixelsPerUnit": 100, "sortingOrder": 50, "randomSeed": 0}
//
// Animator:
//   {"updateMode": "Normal" | "UnscaledTime",
//    "parameters": [{"name": "Move", "type": "Trigger"}, {"name": "Walk", "type": "Bool", "default": false}],
//    "states": [{"name": "Shake", "length": 0.3, "loop": false, "tracks": [
//        {"path": "", "position": [{"time": 0, "value": [0, 0]}, {"time": 0.1, "value": [0.1, 0]}],
//         "rotation": [{"time": 0, "value": 0}], "scale": [{"time": 0, "value": [1, 1]}],
//         "sprite": [{"time": 0, "file": "actors/walk-1.svg", "pixelsPerUnit": 100}]}]}],
//    "transitions": [{"from": "Idle", "to": "Shake", "conditions": [{"parameter": "Move", "mode": "If"}]},
//                    {"from": "Shake", "to": "Idle", "exitTime": 1}]}
//   ("from" left out: from any state; "exitTime" given: the transition waits for it.)
class RenderDesignerData {
 public:
  static ParticleSystem::Settings ParticleSettings(const DesignerData& data);
  static Gradient GradientAt(const DesignerData& data, std::string_view key);
  static Curve CurveAt(const DesignerData& data, std::string_view key);
  static AnimationClip Clip(const DesignerData& data);
  // Adds the parameters, states and transitions to an animator.
  static void DefineAnimator(Animator& animator, const DesignerData& data);
};

}  // namespace engine

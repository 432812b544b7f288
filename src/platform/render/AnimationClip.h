#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "platform/core/Vector3.h"
#include "platform/render/Sprite.h"

namespace engine {

// A short animation for an Animator state: tracks for the animator's own object or a
// child (by path, such as "Body/Leg L"), each with keys on a few channels. Transform
// channels are relative to the pose the object had when the animator first ran:
// position and rotation keys are added to it, scale keys multiply it. Positions,
// rotations and scales blend linearly between keys; sprite keys switch the picture of
// the target's SpriteRenderer and hold until the next one.
//
//   AnimationClip shake("Shake", 0.3f);
//   shake.Track("").position = {{0, {}}, {0.1f, {0.1f, 0, 0}}, {0.2f, {-0.1f, 0, 0}}, {0.3f, {}}};
struct AnimationClip {
  template <class T>
  struct Key {
    float time = 0.0f;  // seconds from the clip's start
    T value{};
    BOOST_DESCRIBE_CLASS(Key, (), (time, value), (), ())
  };
  struct Channel {
    std::string path;  // "" is the animator's own object
    std::vector<Key<Vector3>> position;
    std::vector<Key<float>> rotation;  // degrees about z
    std::vector<Key<Vector3>> scale;
    std::vector<Key<Sprite>> sprite;
    BOOST_DESCRIBE_CLASS(Channel, (), (path, position, rotation, scale, sprite), (), ())
  };

  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::vector<Channel> channels;
  BOOST_DESCRIBE_CLASS(AnimationClip, (), (name, length, loop, channels), (), ())

  AnimationClip() = default;
  AnimationClip(std::string name_, float length_, bool loop_ = false)
      : name(std::move(name_)), length(length_), loop(loop_) {}

  // The channel set for `path`, made if it is not there yet.
  Channel& Track(const std::string& path) {
    for (Channel& channel : channels)
      if (channel.path == path) return channel;
    channels.push_back({path, {}, {}, {}, {}});
    return channels.back();
  }
};

}  // namespace engine

/*
 * Builds clips from JSON and samples their tracks. FromJson takes loop, length and events as
 * settings and any other name as a track; the clip's length grows to cover the last key of each
 * track and the latest event. Track::At then gives a track's value at a time. It reads the first
 * and last key unchecked and walks them in order, so a track needs at least one key, sorted by
 * time.
 */
#include "engine/motion/clip.h"

#include <cctype>

#include "engine/scene/template_source.h"

namespace engine {
namespace {

using platform::Json;
using platform::JsonError;

template <class E>
E Named(std::string name) {
  // Lets files write "inOutSine" for InOutSine.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(name[0]));
  const std::optional<E> value = platform::ParseEnum<E>(name);
  if (!value) throw JsonError("unknown name " + name + " in a clip");
  return *value;
}

Clip::Key ReadKey(Clip::Property property, const Json& json) {
  // A key is [time, value] or [time, value, ease].
  Clip::Key key{json.At(0).AsDouble(), {}, Ease::InOutSine};
  const Json& value = json.At(1);
  if (property == Clip::Property::Color)
    key.value.color = Color::FromJson(value);
  else if (property == Clip::Property::Sprite)
    key.value.sprite = Sprite::FromJson(value);
  else
    key.value.number = value.IsBool() ? float(value.AsBool()) : value.AsFloat();
  // A boolean switches at its key instead of easing towards it, unless the key names an ease.
  if (value.IsBool()) key.ease = Ease::Step;
  if (json.AsArray().size() > 2) key.ease = Named<Ease>(json.At(2).AsString());
  return key;
}

Clip::Track ReadTrack(const std::string& name, const Json& keys) {
  const size_t colon = name.find(':');
  // "arm:rotation" splits into path and property. Without a colon the path is empty, and colon + 1
  // wraps round to 0, so the whole name is the property.
  Clip::Track track{colon == std::string::npos ? "" : name.substr(0, colon),
                    Named<Clip::Property>(name.substr(colon + 1))};
  if (!keys.IsArray()) {
    // A value that is not an array holds for the whole clip, as one key at time 0.
    track.keys.push_back(ReadKey(track.property, Json::Array{0, keys}));
    return track;
  }
  for (const Json& key : keys.AsArray()) track.keys.push_back(ReadKey(track.property, key));
  if (track.keys.empty()) throw JsonError("the track " + name + " has no keys");
  return track;
}

}  // namespace

Clip::Value Clip::Value::Blend(const Value& from, const Value& to, float t) {
  return {Lerp(from.number, to.number, t), Lerp(from.color, to.color, t),
          t >= 1 ? to.sprite : from.sprite};
}

Clip::Value Clip::Track::At(double time) const {
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& from = keys[i - 1];
    const Key& to = keys[i];
    // Passing over a key whose time has come leaves from.time <= time < to.time, so two keys at
    // the same time make a jump and not a division by zero. Between keys at 0 and 2, time 0.5
    // gives a share of 0.25 before easing.
    if (time >= to.time) continue;
    const double t = Evaluate(to.ease, (time - from.time) / (to.time - from.time));
    return Value::Blend(from.value, to.value, static_cast<float>(t));
  }
  return keys.back().value;
}

Clip Clip::FromJson(const Json& json) {
  if (json.IsString()) return FromJson(PackagedJson(json.AsString()));
  auto data = std::make_shared<Data>();
  for (const auto& [name, value] : json.AsObject()) {
    if (name == "loop") {
      data->loop = value.AsBool();
    } else if (name == "length") {
      data->length = std::max(data->length, value.AsDouble());
    } else if (name == "events") {
      for (const Json& cue : value.AsArray()) {
        data->cues.push_back({cue.At(0).AsDouble(), cue.At(1).AsString()});
        data->length = std::max(data->length, data->cues.back().time);
      }
    } else {
      data->tracks.push_back(ReadTrack(name, value));
      data->length = std::max(data->length, data->tracks.back().keys.back().time);
    }
  }
  Clip clip;
  clip.data_ = std::move(data);
  return clip;
}

}  // namespace engine

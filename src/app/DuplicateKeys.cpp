#include "app/DuplicateKeys.h"

#include <set>

#include <nlohmann/json.hpp>

namespace app {

namespace {

using Json = nlohmann::json;

// Walks the text's events and keeps, for each open object or array, where in it the
// reading is: the keys seen so far or the index of the next item. Nothing of the values
// is kept, so a file costs memory for its depth, not its size.
class KeyWatcher : public nlohmann::json_sax<Json> {
 public:
  std::vector<std::string> repeated;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    Frame& object = _open.back();
    object.key = name;
    if (!object.keys.insert(name).second) repeated.push_back(Pointer());
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Frame {
    bool object = false;
    std::set<std::string> keys;
    std::string key;   // of the member being read, in an object
    size_t index = 0;  // of the item being read, in an array
  };

  bool Value() {
    if (!_open.empty() && !_open.back().object) ++_open.back().index;
    return true;
  }
  bool Open(bool object) {
    _open.push_back(Frame{object, {}, {}, 0});
    return true;
  }
  bool Close() {
    _open.pop_back();
    return Value();
  }
  // The place of the member being read: "/children/3/components/0/_radius".
  std::string Pointer() const {
    std::string pointer;
    for (const Frame& frame : _open) {
      pointer += '/';
      if (!frame.object) {
        pointer += std::to_string(frame.index);
        continue;
      }
      for (const char c : frame.key) pointer += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return pointer;
  }

  std::vector<Frame> _open;
};

}  // namespace

std::vector<std::string> DuplicateKeys::In(std::string_view text) {
  KeyWatcher watcher;
  Json::sax_parse(text.begin(), text.end(), &watcher);
  return watcher.repeated;
}

}  // namespace app

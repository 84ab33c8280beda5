// The one shape of every result in net/: what was made from a user's source
// (a net, a checked value), or the Romanian reason why the source gives
// none. A caller tells success from refusal the same way everywhere, and a
// refusal always carries its reason.
#ifndef QARO_NET_MADE_H_
#define QARO_NET_MADE_H_

#include <optional>
#include <string>
#include <utility>

namespace qaro {

// What a check makes when all it gives is that the source passed.
struct Passed {};

template <typename T>
class Made {
 public:
  // A success, holding value.
  Made(T value) : value_(std::move(value)) {}  // NOLINT: a value reads as its success
  // A refusal, for reason (Romanian, naming what is wrong and where).
  static Made Refused(std::string reason) {
    Made made;
    made.reason_ = std::move(reason);
    return made;
  }

  // True for a success.
  bool ok() const { return value_.has_value(); }
  // The value made; only for a success.
  const T& value() const { return *value_; }
  // Why nothing was made; empty for a success.
  const std::string& reason() const { return reason_; }

 private:
  Made() = default;
  std::optional<T> value_;
  std::string reason_;
};

// A refusal of another result, carried over into the shape of this one.
template <typename T, typename U>
Made<T> RefusedAs(const Made<U>& refused) {
  return Made<T>::Refused(refused.reason());
}

}  // namespace qaro

#endif  // QARO_NET_MADE_H_

#pragma once

#include <utility>

namespace quorvix {

/// Base of the objects that stand for a scope or that others point to: neither copied nor moved.
class Pinned {
 public:
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;

 protected:
  Pinned() = default;
  ~Pinned() = default;
};

/// Gives a variable a value until the scope ends.
template <typename T>
class [[nodiscard]] ScopedValue : Pinned {
 public:
  ScopedValue(T& variable, T value) : variable(variable), before(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { variable = std::move(before); }

 private:
  T& variable;
  T before;
};

}  // namespace quorvix

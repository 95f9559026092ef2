#pragma once

#include <iostream>
#include <random>

#include "support/testing.h"

namespace quorvix {

/// Random choices that are the same in every run, unless QUORVIX_SEED asks for others.
class Dice {
 public:
  Dice() { std::cout << "QUORVIX_SEED=" << seed << std::endl; }
  /// The same choices for the same seed, whatever the environment says.
  explicit Dice(unsigned seed) : seed(static_cast<int>(seed)), engine(seed) {}

  int Below(qsizetype limit) { return static_cast<int>(engine() % limit); }
  bool OneIn(int cases) { return Below(cases) == 0; }
  auto Pick(const auto& choices) { return std::data(choices)[Below(std::ssize(choices))]; }

  QByteArray Bytes(int count) {
    QByteArray bytes(count, 0);
    for (char& byte : bytes) byte = static_cast<char>(engine());
    return bytes;
  }

 private:
  int seed = qEnvironmentVariableIntValue("QUORVIX_SEED");
  std::mt19937 engine{static_cast<unsigned>(seed)};
};

}  // namespace quorvix

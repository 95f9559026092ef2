#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>

namespace quorvix {

/// Gives each test the process as a process of its own would find it: an empty installation folder of its
/// own, German texts, unlimited rights, English regional settings, the host's own components and no help
/// viewer. Whatever a test leaves of these does not reach the next.
class FreshProcessState : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

 private:
  std::optional<QTemporaryDir> home;
};

}  // namespace quorvix

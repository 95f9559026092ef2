#pragma once

#include "platform/sdk/components.h"

class QWidget;

namespace quorvix {

/// The host's report on a project.
class ProjectReport : public Component {
 public:
  static constexpr auto ProgId = "QXProjectReport.Connect";
  /// The subject that covers channels, groups and items.
  static constexpr auto ProcessDatabase = "QXPdb";

  /// Returns when the window is closed.
  virtual void Show(QWidget* owner, const QString& projectFile, const QString& subject) = 0;
};

/// The host's window on a project's settings.
class RuntimeConfig : public Component {
 public:
  static constexpr auto ProgId = "RuntimeConfig.Connect";

  /// Returns when the window is closed.
  virtual void Show(QWidget* owner, const QString& projectName) = 0;
};

}  // namespace quorvix

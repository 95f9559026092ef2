#pragma once

#include "platform/sdk/project_viewers.h"

namespace quorvix {

/// Lists a project's channels, groups and items, which are the only subject that it knows.
class ReportView : public ProjectReport {
 public:
  void Show(QWidget* owner, const QString& projectFile, const QString& subject) override;
};

/// Lists a project's settings.
class SettingsView : public RuntimeConfig {
 public:
  void Show(QWidget* owner, const QString& projectName) override;
};

}  // namespace quorvix

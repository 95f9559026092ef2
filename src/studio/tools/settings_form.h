#pragma once

#include <QStringList>

#include <vector>

class QWidget;

namespace quorvix {

struct Setting {
  QString key;
  QString caption;
  QString defaultValue;
  QStringList choices;  ///< empty for a free text
};

/// Lets the user edit settings in a section of an INI file. OK saves all of them at once.
void EditSettings(QWidget* owner, const QString& title, const QString& file, const QString& section,
                  const std::vector<Setting>& settings, const QString& note = {});

}  // namespace quorvix

/*
 * Builds a form from a list of settings and writes the entries back to one section of an INI file.
 * AddField makes the control for a setting and returns a function that reads it; EditSettings
 * keeps these functions with their keys and calls them on saving.
 */
#include "studio/tools/settings_form.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/sdk/ini_file.h"
#include "platform/ui/event_entry.h"

namespace quorvix {
namespace {

constexpr int FormWidth = 420;

using ValueReader = std::function<QString()>;

// The returned function points to a control that the form's dialog owns, so it must not be called
// after the dialog is gone.
ValueReader AddField(QFormLayout& form, const Setting& setting, const QString& value) {
  if (setting.choices.isEmpty()) {
    auto* box = new QLineEdit(value);
    form.addRow(setting.caption, box);
    return [box] { return box->text().trimmed(); };
  }
  auto* list = new QComboBox;
  list->addItems(setting.choices);
  // A stored value outside the choices is added, so that saving does not change it: a baud rate of
  // 4800 stays 4800.
  if (!setting.choices.contains(value)) list->addItem(value);
  list->setCurrentText(value);
  form.addRow(setting.caption, list);
  return [list] { return list->currentText(); };
}

}  // namespace

void EditSettings(QWidget* owner, const QString& title, const QString& file, const QString& section,
                  const std::vector<Setting>& settings, const QString& note) {
  QDialog dialog(owner);
  dialog.setWindowTitle(title);
  auto* form = new QFormLayout(&dialog);

  const IniFile stored(file);
  std::vector<std::pair<QString, ValueReader>> fields;
  for (const Setting& setting : settings) {
    const QString value = stored.ReadIniValue(section, setting.key, setting.defaultValue);
    fields.emplace_back(setting.key, AddField(*form, setting, value));
  }
  if (!note.isEmpty()) form->addRow(new QLabel(note));

  const auto save = [&] {
    // Read again, so that changes made to other keys while the dialog was open are kept.
    IniFile latest(file);
    for (const auto& [key, read] : fields) latest.WriteIniValue(section, key, read());
    latest.Save();
    // Reached only if Save did not throw; otherwise the dialog stays open with its entries.
    dialog.accept();
  };
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] { RunHandler(save); });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);

  dialog.resize(dialog.sizeHint().expandedTo({FormWidth, 0}));
  dialog.exec();
}

}  // namespace quorvix

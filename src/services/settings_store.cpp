/*
 * Keeps settings as an ordered list of keys and values, and carries them between built-in
 * defaults, a settings file and the live properties of Motherobject. LoadDefaultInit comes first,
 * as it sets the section and the keys that LoadInits looks up. LoadInits in turn sets the path
 * that IsInFile, WriteToIni and a SaveInits without a path use.
 */
#include "services/settings_store.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/sdk/ini_file.h"
#include "services/texts.h"

namespace quorvix {
namespace {

Value TextToValue(const QString& text) {
  if (text == "True" || text == "TRUE" || text == "true") return true;
  if (text == "False" || text == "FALSE" || text == "false") return false;
  // Only a leading digit makes a number here, so "-5" stays a text; Merged tries such a text once
  // more.
  if (!text.isEmpty() && text[0] >= '0' && text[0] <= '9') return LeadingDecimal(text);
  return text;
}

QString ValueToText(const Value& value) {
  if (value.IsBool()) return value.ToBool() ? "True" : "False";
  return value.ToText();
}

/// A text setting stays a text, like the font "3270 Mono"; a switch or number does not become one.
Value Merged(const Value& present, const QString& textInFile) {
  // The type of the present value decides, so the defaults fix which settings are texts.
  if (present.IsText()) return textInFile;
  Value value = TextToValue(textInFile);
  if (!value.IsText()) return value;
  const std::optional<double> number = ParseNumber(textInFile);
  // A text that is no number either counts as damaged, and the present value stays.
  return number ? Value(*number) : present;
}

bool IsBelow(const QString& key, const QString& name) {
  // "Split.Width" and "split" lie below "Split", but "SplitHeader" does not. The index is in
  // range, since a key that begins with the name and differs in length must be longer.
  return key.startsWith(name, Qt::CaseInsensitive) && (key.size() == name.size() || key[name.size()] == '.');
}

[[noreturn]] void FailNoSetting(const QString& key) {
  throw Error(ErrorCode::NotFound, FilledText(Text::NoSuchSetting, {key}));
}

auto Find(auto& items, const QString& key) {
  return std::ranges::find_if(
      items, [&](const auto& item) { return item.key.size() == key.size() && SameText(item.key, key); });
}

}  // namespace

void CInit::LoadDefaultInit(const QString& Name) {
  const IniFile defaults(":/editor/" + Name + ".ini");
  const QStringList keys = defaults.GetIniKeys(Name);
  // Checked before the section or an item changes, so a failed load leaves the store as it was.
  if (keys.isEmpty()) throw Error(ErrorCode::NotFound, FilledText(Text::NoDefaultSettings, {Name}));

  section = Name;
  // Items are not cleared first: keys that these defaults lack survive from an earlier load.
  for (const QString& key : keys) WriteAValueToCInits(key, TextToValue(defaults.ReadIniValue(Name, key)));
}

void CInit::LoadInits(const QString& path) {
  filePath = path;
  const IniFile file(filePath);
  for (CInitItem& item : items) {
    // The present value is passed as the fallback, so a key missing from the file keeps it.
    item.val = Merged(item.val, file.ReadIniValue(section, item.key, ValueToText(item.val)));
  }
}

void CInit::SaveInits(const QString& path) {
  if (!path.isEmpty()) filePath = path;
  IniFile file(filePath);
  for (const CInitItem& item : items) file.WriteIniValue(section, item.key, ValueToText(item.val));
  file.Save();
}

bool CInit::IsInFile(const QString& key) const {
  return !IniFile(filePath).ReadIniValue(section, key).isEmpty();
}

void CInit::WriteToIni(const QString& Entry, const Value& val) const {
  IniFile file(filePath);
  file.WriteIniValue(section, Entry, ValueToText(val));
  file.Save();
}

void CInit::SetInitToControl(const QString& Name) const {
  // A copy, since a window that is being changed may write settings.
  for (const CInitItem& item : std::vector(items)) {
    if (!IsBelow(item.key, Name)) continue;
    IgnoreFailure([&] {
      const std::optional<Property> property = FindProperty(Motherobject, item.key);
      // Setters accept a text or a 32-bit integer, so switches and floating-point numbers are
      // converted first; true arrives as -1.
      if (property) property->set(item.val.IsText() ? item.val : Value(ToInt32(item.val.ToDouble())));
    });
  }
}

void CInit::SetInitToMotherObject() const {
  for (const auto& member : Motherobject.members) SetInitToControl(member.first);
}

void CInit::GetInitFromControl(const QString& Name) {
  // An unknown name fails before anything is read back.
  if (!ParamExist(Name)) FailNoSetting(Name);

  for (CInitItem& item : items) {
    if (!IsBelow(item.key, Name)) continue;
    IgnoreFailure([&] {
      if (const std::optional<Property> property = FindProperty(Motherobject, item.key))
        item.val = property->get();
    });
  }
}

void CInit::WriteAValueToCInits(const QString& key, const Value& val) {
  if (const auto item = Find(items, key); item != items.end()) {
    // A key that exists keeps its place in the list, and with it its turn when settings are
    // applied.
    item->val = val;
  } else {
    items.push_back({key, val});
  }
}

Value CInit::ReadAValueFromCInits(const QString& key, const Value& DefaultVal) const {
  const auto item = Find(items, key);
  return item != items.end() ? item->val : DefaultVal;
}

void CInit::DeleteAValueInCInits(const QString& key) {
  if (std::erase_if(items, [&](const CInitItem& item) { return IsBelow(item.key, key); }) > 0) return;
  // With only "a.b.c" stored, deleting "a.b.x" fails because "a.b" exists, while "a.q.x" passes
  // silently because "a.q" does not. A key without a dot has no parent to look for and fails
  // whenever nothing was removed.
  if (!key.contains('.') || ParamExist(key.section('.', 0, -2))) FailNoSetting(key);
}

bool CInit::ParamExist(const QString& key) const {
  return std::ranges::any_of(items, [&](const CInitItem& item) { return IsBelow(item.key, key); });
}

}  // namespace quorvix

#pragma once

#include <vector>

#include "services/property_object.h"

namespace quorvix {

/// The settings of a window, under dotted keys that are compared without regard to case. Most keys are
/// the paths of the properties that they set. "Below" a key lie itself and all keys that continue it.
class CInit {
 public:
  /// The window; needed to apply settings and to read them back.
  PropertyObject Motherobject;

  /// Loads the built-in defaults of that name, which is also that of the section in the settings file.
  void LoadDefaultInit(const QString& Name);
  /// Takes the file's values for the keys that the store holds already. A damaged value is passed over.
  void LoadInits(const QString& path);
  /// Writes all settings, by default to the file that was loaded. Its other lines stay.
  void SaveInits(const QString& path = {});
  /// Whether the file that was loaded has a value for the key.
  bool IsInFile(const QString& key) const;
  /// Writes one entry to the file that was loaded, and not to the store.
  void WriteToIni(const QString& Entry, const Value& val) const;

  /// Applies the settings below a key. One that cannot be applied is skipped.
  void SetInitToControl(const QString& Name) const;
  /// Applies the settings of all members of the window, but not those of the window itself.
  void SetInitToMotherObject() const;
  /// Reads the settings below a key back from the window. One that it lacks keeps its value.
  void GetInitFromControl(const QString& Name);

  void WriteAValueToCInits(const QString& key, const Value& val);
  Value ReadAValueFromCInits(const QString& key, const Value& DefaultVal) const;
  /// Removes the settings below a key. Fails if only its last element is unknown.
  void DeleteAValueInCInits(const QString& key);
  /// Whether there are settings below a key.
  bool ParamExist(const QString& key) const;

 private:
  struct CInitItem {
    QString key;
    Value val;
  };

  QString section;
  QString filePath;
  std::vector<CInitItem> items;  ///< in the order of their first writing, in which they are applied
};

}  // namespace quorvix

#pragma once

#include <QStringList>

#include <vector>

#include "platform/sdk/opc_automation.h"
#include "platform/sdk/registry.h"

class QWidget;

namespace quorvix {

struct ItemParameters {
  int DataType = 0;
  int AccessRights = 0;
  int FieldSize = 0;
  QString AccessPath;

  bool operator==(const ItemParameters&) const = default;
};

struct BrowsedItem {
  QString ItemID;
  QString Name;
  ItemParameters Parameters;
  /// Of a project's item. A server knows a structure only as bytes, so type and size are not compared.
  bool IsStructure = false;
};
using BrowsedItems = std::vector<BrowsedItem>;

/// The type under which a project keeps a server's type: without flags, VT_CY and VT_DECIMAL as VT_R8.
constexpr int StoredDataType(int serverType) {
  constexpr int Double = 5, Currency = 6, Decimal = 14;
  const int type = serverType & 0xFF;
  return type == Currency || type == Decimal ? Double : type;
}

struct ItemBrowserSetup {
  OPCServerAddress Server;
  /// With aliases, a new item is named by its branches and its leaf, joined by the separator; where one of
  /// them holds the separator itself, the substitute takes its place. Without aliases, and on a flat server,
  /// its name is its ItemID.
  bool UseAliases = false;
  QChar BrowseSeparator = '.';
  QString SeparatorSubstitute = "__";
  BrowsedItems ExistingItems;
  int LanguageID = LcidGerman;
};

/// A control that shows a server's items with those of the project checked, and tells what the user changed.
class OPCItemBrowser : public Component {
 public:
  static constexpr auto ProgId = "VAZURItemBrowser.OPCItemBrowser";

  /// The widget stays the component's, which must therefore end before the widget's parent.
  virtual QWidget& Widget() = 0;
  virtual void SetUp(ItemBrowserSetup setup) = 0;

  /// Reads the server's items. A failure names the server, and leaves all three results empty.
  virtual void StartBrowse() = 0;
  /// Lets go of the server and freezes the selection; the results stay.
  virtual void StopBrowse() = 0;

  /// Checked items that the project lacks, under names that are free in it.
  virtual BrowsedItems NewItems() const = 0;
  /// The names of the project's items that were unchecked. One that the server lacks is never among them.
  virtual QStringList DeletedItems() const = 0;
  /// The project's checked items that differ: its ItemID and name, and the server's parameters.
  virtual BrowsedItems InconsistentItems() const = 0;

  /// The display of the write-back. It paints itself and handles no events, so a transaction may be open.
  virtual void SetProgressText(const QString& text) = 0;
  /// Starts anew, for steps numbered from 0 to `lastStep`.
  virtual void SetProgressMax(int lastStep) = 0;
  virtual void ProgressStep() = 0;
};

}  // namespace quorvix

#pragma once

#include "model/node_key.h"

namespace quorvix {

struct Clipboards;
class frmtabgridOPC;

/// Everything that decides which tools are offered.
struct MenuInputs {
  struct GridRows {
    bool hasCurrent = false;
    bool hasSelected = false;
  };

  static MenuInputs Read(frmtabgridOPC& window, const Clipboards& clipboards, const QString& ndkey,
                         bool PopUp);

  bool PopUp = false;  ///< the bands are prepared as context menus

  QString prefix;
  int nodeId = 0;
  QString itemPath;
  QString keyPart;
  bool isChannelNode = false;

  bool createItems = false;
  bool isOpcChannel = false;
  bool configurable = false;
  int hostDriverCount = 0;

  bool newOk = false;
  bool editOk = false;
  bool deleteOk = false;

  GridRows items;
  GridRows members;
  GridRows units;
  bool ItemClipboardFilled = false;
  bool MemberClipboardFilled = false;
  bool statusBarVisible = false;

  bool InChannels() const { return prefix == ChannelPrefix; }
  bool InGroups() const { return prefix == GroupPrefix; }
  bool InStructures() const { return prefix == StructurePrefix; }
  bool InUnitClasses() const { return prefix == UnitClassPrefix; }
  bool ListsItems() const { return InChannels() || InGroups(); }
  bool OnChannelFolder() const { return InChannels() && nodeId == -1; }
  /// A place for items: a channel, a branch or the internal variables.
  bool TakesItems() const { return InChannels() && nodeId != -1; }
  /// An external channel or one of its branches.
  bool InChannel() const { return InChannels() && nodeId > 0; }
  bool OnChannel() const { return InChannel() && isChannelNode; }
  bool OnGroup() const { return InGroups() && nodeId != 0 && itemPath.isEmpty(); }
  bool OnStructure() const { return InStructures() && nodeId != 0; }
  bool OnUnitClass() const { return InUnitClasses() && nodeId != 0; }
  bool OnClassFolder(QLatin1StringView mark) const {
    return InUnitClasses() && nodeId == 0 && keyPart == mark;
  }
};

}  // namespace quorvix

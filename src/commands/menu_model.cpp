#include "commands/menu_model.h"

#include "commands/menu_inputs.h"
#include "model/prog_ids.h"
#include "services/texts.h"

namespace quorvix {
namespace {

/// Decides the shortcut of a tool.
enum Category { NoKey, New, Edit, Copy, Paste, Delete };

struct ToolState {
  bool enabled = true;
  bool visible = true;
  bool hasKey = true;
};

/// Hidden unless it applies.
constexpr ToolState Offered(bool applies) {
  return {applies, applies};
}
constexpr ToolState Enabled(bool applies) {
  return {applies, true};
}
constexpr ToolState Visible(bool applies) {
  return {true, applies};
}

using In = const MenuInputs&;
using Rule = ToolState (*)(In);

/// Of the two tools for a new unit class, the one of the kind shown has the key.
ToolState NewClassState(In in, QLatin1StringView mark) {
  const bool offered = in.OnClassFolder(mark) && in.newOk;
  return {offered, offered, in.keyPart == mark};
}

/// A tool with neither a command nor a band to open is a separator.
struct ToolDefinition {
  QString name;
  std::optional<Text> caption;
  Rule rule = [](In) { return ToolState(); };
  Command command;
  Category category = NoKey;
  QString subBand;
};

struct BandDefinition {
  QString name;
  std::vector<ToolDefinition> tools;
};

ToolDefinition SubMenu(const QString& name, Text caption, const QString& band, Rule rule) {
  return {.name = name, .caption = caption, .rule = rule, .subBand = band};
}

// clang-format off
std::vector<BandDefinition> DefineBands() {
  const Rule inPopUp = [](In in) { return Visible(in.PopUp); };
  const ToolDefinition showEditorSep{"mnuShowEditorSep", {}, inPopUp};
  const ToolDefinition showEditor{"mnuShowEditor", Text::MenuShowEditor, inPopUp, WindowCommand::Show};
  const Rule always = [](In) { return ToolState(); };

  return {
    {"mnuMain", {
      SubMenu("mnuDevices", Text::MenuChannel, "mnuDevice", [](In in) { return Enabled(in.InChannels()); }),
      SubMenu("mnuGroups", Text::MenuGroup, "mnuGroup",
              [](In in) { return Enabled(in.InGroups() && in.itemPath.isEmpty()); }),
      SubMenu("mnuItems", Text::MenuItem, "mnuItem", [](In in) { return Enabled(in.ListsItems()); }),
      SubMenu("mnuStructures", Text::MenuStructure, "mnuStructure",
              [](In in) { return Enabled(in.InStructures()); }),
      SubMenu("mnuStructmembers", Text::MenuMember, "mnuStructMember",
              [](In in) { return Enabled(in.InStructures()); }),
      SubMenu("mnuUnitClasses", Text::MenuUnitClass, "mnuUnitClass",
              [](In in) { return Enabled(in.InUnitClasses()); }),
      SubMenu("mnuUnits", Text::MenuUnit, "mnuUnit", [](In in) { return Enabled(in.InUnitClasses()); }),
      SubMenu("mnuOptions", Text::MenuExtras, "mnuOption", always)}},

    {"mnuDevice", {
      {"mnuDeviceNew", Text::MenuChannelNew,
       [](In in) { return Offered(in.OnChannelFolder() && in.newOk); }, DeviceCommand::NewOpc, New},
      {"mnuDeviceNewQX32Driver", Text::MenuChannelNewDriver,
       [](In in) { return Offered(in.OnChannelFolder() && in.hostDriverCount < MaxHostDrivers && in.newOk); },
       DeviceCommand::NewDriver},
      {"mnuDeviceConfig", Text::MenuChannelConfigure,
       [](In in) { return ToolState{in.editOk && in.configurable, in.OnChannel() && in.editOk}; },
       DeviceCommand::Configure},
      {"mnuDeviceEdit", Text::MenuChannelProperties,
       [](In in) { return Offered(in.OnChannel() && in.editOk); }, DeviceCommand::Edit, Edit},
      {"mnuDeviceDelete", Text::MenuChannelDelete,
       [](In in) { return Offered(in.OnChannel() && in.deleteOk); }, DeviceCommand::Delete},
      {"mnuSeparatorDevice_Items", Text::MenuBranchHeading,
       [](In in) { return Visible(in.InChannel() && in.PopUp); }},
      {"mnuDeviceHelperItemsBrowse", Text::MenuBranchBrowse,
       [](In in) { return Visible(in.OnChannel() && in.isOpcChannel && in.PopUp && in.editOk); },
       DeviceCommand::Browse},
      {"mnuDeviceHelperItemRename", Text::MenuBranchRename,
       [](In in) { return Offered(in.InChannel() && !in.isChannelNode && in.isOpcChannel && in.PopUp && in.editOk); },
       BranchCommand::Rename},
      {"mnuDeviceHelperItemsCopy", Text::MenuBranchCopy,
       [](In in) { return ToolState{in.InChannel(), in.InChannel() && in.PopUp}; }, BranchCommand::Copy, Copy},
      {"mnuDeviceHelperItemsPaste", Text::MenuBranchPaste,
       [](In in) { return ToolState{in.InChannel() && in.ItemClipboardFilled && in.newOk, in.InChannel() && in.PopUp}; },
       BranchCommand::Paste, Paste},
      {"mnuDeviceHelperItemsDelete", Text::MenuBranchDelete,
       [](In in) { return ToolState{in.InChannel() && in.deleteOk, in.InChannel() && in.PopUp && in.deleteOk}; },
       BranchCommand::Delete, Delete},
      showEditorSep, showEditor}},

    {"mnuGroup", {
      {"mnuGroupDescriptor", Text::MenuGroupHeading, [](In in) { return Visible(in.InGroups() && in.PopUp); }},
      {"mnuGroupNew", Text::MenuGroupNew,
       [](In in) { return Offered(in.InGroups() && in.nodeId < 1 && in.newOk); }, GroupCommand::New, New},
      {"mnuGroupEdit", Text::MenuGroupEdit,
       [](In in) { return Offered(in.OnGroup() && in.editOk); }, GroupCommand::Edit, Edit},
      {"mnuGroupDelete", Text::MenuGroupDelete,
       [](In in) { return Offered(in.OnGroup() && in.deleteOk); }, GroupCommand::Delete, Delete},
      showEditorSep, showEditor}},

    {"mnuItem", {
      {"mnuItemDescriptor", Text::MenuItemHeading, [](In in) { return Visible(in.ListsItems() && in.PopUp); }},
      {"mnuItemNew", Text::MenuItemNew,
       [](In in) { return Enabled(in.TakesItems() && in.newOk); }, ItemCommand::New, New},
      {"mnuItemNewVAZUR", Text::MenuItemNewFromTool,
       [](In in) { return Offered(in.TakesItems() && in.configurable && in.isOpcChannel && in.createItems && in.editOk); },
       ItemCommand::NewFromTool},
      {"mnuItemEdit", Text::MenuItemEdit,
       [](In in) { return Enabled(in.ListsItems() && in.items.hasCurrent && in.editOk); }, ItemCommand::Edit, Edit},
      {"mnuItemCopy", Text::MenuCopy,
       [](In in) { return Enabled(in.InChannels() && in.items.hasSelected); }, ItemCommand::Copy, Copy},
      {"mnuItemPaste", Text::MenuPaste,
       [](In in) { return Enabled(in.TakesItems() && in.ItemClipboardFilled && in.newOk); }, ItemCommand::Paste, Paste},
      {"mnuItemDelete", Text::MenuItemDelete,
       [](In in) { return Enabled(in.InChannels() && in.items.hasSelected && in.deleteOk); },
       ItemCommand::Delete, Delete}}},

    {"mnuStructure", {
      {"mnuStructureDescriptor", Text::MenuStructureHeading,
       [](In in) { return Visible(in.InStructures() && in.PopUp); }},
      {"mnuStructureNew", Text::MenuStructureNew,
       [](In in) { return Offered(in.InStructures() && in.nodeId == 0 && in.newOk); }, StructureCommand::New, New},
      {"mnuStructureEdit", Text::MenuStructureEdit,
       [](In in) { return Offered(in.OnStructure() && in.editOk); }, StructureCommand::Edit, Edit},
      {"mnuStructureDelete", Text::MenuStructureDelete,
       [](In in) { return Offered(in.OnStructure() && in.deleteOk); }, StructureCommand::Delete, Delete},
      showEditorSep, showEditor}},

    {"mnuStructMember", {
      {"mnuStructMemberDescriptor", Text::MenuMemberHeading,
       [](In in) { return Visible(in.InStructures() && in.PopUp); }},
      {"mnuStructMemberNew", Text::MenuMemberNew,
       [](In in) { return Enabled(in.OnStructure() && in.newOk); }, MemberCommand::New, New},
      {"mnuStructMemberEdit", Text::MenuMemberEdit,
       [](In in) { return Enabled(in.InStructures() && in.members.hasCurrent && in.editOk); },
       MemberCommand::Edit, Edit},
      {"mnuStructMemberCopy", Text::MenuCopy,
       [](In in) { return Enabled(in.InStructures() && in.members.hasSelected); }, MemberCommand::Copy, Copy},
      {"mnuStructMemberPaste", Text::MenuPaste,
       [](In in) { return Enabled(in.OnStructure() && in.MemberClipboardFilled && in.newOk); },
       MemberCommand::Paste, Paste},
      {"mnuStructMemberDelete", Text::MenuMemberDelete,
       [](In in) { return Enabled(in.InStructures() && in.members.hasSelected && in.deleteOk); },
       MemberCommand::Delete, Delete}}},

    {"mnuUnit", {
      {"mnuUnitDescriptor", Text::MenuUnitHeading, [](In in) { return Visible(in.InUnitClasses() && in.PopUp); }},
      {"mnuUnitNew", Text::MenuUnitNew,
       [](In in) { return Enabled(in.OnUnitClass() && in.newOk); }, UnitCommand::New, New},
      {"mnuUnitEdit", Text::MenuUnitEdit,
       [](In in) { return Enabled(in.InUnitClasses() && in.units.hasCurrent && in.editOk); }, UnitCommand::Edit, Edit},
      {"mnuUnitDelete", Text::MenuUnitDelete,
       [](In in) { return Enabled(in.InUnitClasses() && in.units.hasSelected && in.deleteOk); },
       UnitCommand::Delete, Delete}}},

    {"mnuUnitClass", {
      {"mnuUnitClassDescriptor", Text::MenuUnitClassHeading,
       [](In in) { return Visible(in.InUnitClasses() && in.PopUp); }},
      {"mnuUnitClassNew", Text::MenuUnitClassNewProcess,
       [](In in) { return NewClassState(in, ProcessClassMark); }, UnitClassCommand::NewProcess, New},
      {"mnuUnitClassViewNew", Text::MenuUnitClassNewView,
       [](In in) { return NewClassState(in, ViewClassMark); }, UnitClassCommand::NewView, New},
      {"mnuUnitClassEdit", Text::MenuUnitClassEdit,
       [](In in) { return Offered(in.OnUnitClass() && in.editOk); }, UnitClassCommand::Edit, Edit},
      {"mnuUnitClassDelete", Text::MenuUnitClassDelete,
       [](In in) { return Offered(in.OnUnitClass() && in.deleteOk); }, UnitClassCommand::Delete, Delete},
      showEditorSep, showEditor}},

    {"mnuOption", {
      {"mnuOptionActualize", Text::MenuRefreshView, always, OptionCommand::Refresh},
      {"mnuOptionsSep0"},
      {"mnuOptionStatistik", Text::MenuStatistics,
       [](In in) { return Enabled(in.statusBarVisible); }, OptionCommand::Statistics},
      {"mnuOptionSep1"},
      {"mnuOptionOption", Text::MenuOptions, [](In in) { return Enabled(in.editOk); }, OptionCommand::Options},
      {"mnuOptionConfiguration", Text::MenuConfiguration, always, OptionCommand::Configuration},
      {"mnuOptionReport", Text::MenuReport, always, OptionCommand::Report}}},

    {"mnuShowEditorHelper", {showEditorSep, showEditor}},
  };
}
// clang-format on

const std::vector<BandDefinition>& BandDefinitions() {
  static const std::vector<BandDefinition> bands = DefineBands();
  return bands;
}

void SetShortCut(Tool& tool, Category category) {
  static const std::map<Category, QKeyCombination> keys = {{New, Qt::Key_F8},
                                                           {Edit, Qt::Key_F9},
                                                           {Copy, Qt::CTRL | Qt::Key_C},
                                                           {Paste, Qt::CTRL | Qt::Key_V},
                                                           {Delete, Qt::CTRL | Qt::Key_Delete}};
  tool.ShortCut.reset();
  if (category == NoKey) return;

  const QKeyCombination key = keys.at(category);
  tool.ShortCut = key;
  tool.ShortCutText = (key.keyboardModifiers() ? GetResourceText(Text::ControlKey) : QString()) +
                      QKeySequence(key.key()).toString(QKeySequence::NativeText);
}

Tool MakeTool(const ToolDefinition& definition) {
  const bool isCommand = !std::holds_alternative<std::monostate>(definition.command);
  return {.Name = definition.name,
          .kind = isCommand                      ? ToolKind::Command
                  : definition.subBand.isEmpty() ? ToolKind::Separator
                                                 : ToolKind::SubMenu,
          .Caption = definition.caption ? GetResourceText(*definition.caption) : QString(),
          .SubBand = definition.subBand};
}

}  // namespace

std::vector<Band> MakeBands() {
  std::vector<Band> bands;
  for (const auto& [name, tools] : BandDefinitions()) {
    bands.push_back({name});
    std::ranges::transform(tools, std::back_inserter(bands.back().Tools), MakeTool);
  }
  return bands;
}

void ApplyMenuRules(MenuBands& abr, const MenuInputs& inputs) {
  for (const auto& [name, definitions] : BandDefinitions()) {
    auto tool = abr.Bands(name).Tools.begin();
    for (const ToolDefinition& definition : definitions) {
      const ToolState state = definition.rule(inputs);
      tool->Enabled = state.enabled;
      tool->Visible = state.visible;
      SetShortCut(*tool++, state.hasKey ? definition.category : NoKey);
    }
  }
  abr.Refresh();
}

Command CommandOf(const QString& toolName) {
  for (const BandDefinition& band : BandDefinitions()) {
    const auto tool = std::ranges::find(band.tools, toolName, &ToolDefinition::name);
    if (tool != band.tools.end()) return tool->command;
  }
  return {};
}

}  // namespace quorvix

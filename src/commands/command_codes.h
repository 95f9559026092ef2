#pragma once

#include <variant>

namespace quorvix {

enum class DeviceCommand { NewOpc, NewDriver, Edit, Delete, Configure, Browse };
/// On all items of a channel or branch.
enum class BranchCommand { Rename, Copy, Paste, Delete };
enum class GroupCommand { New, Edit, Delete };
enum class ItemCommand { New, Edit, Copy, Paste, Delete, NewFromTool };
enum class StructureCommand { New, Edit, Delete };
enum class MemberCommand { New, Edit, Delete, Copy, Paste };
enum class UnitClassCommand { NewProcess, NewView, Edit, Delete };
enum class UnitCommand { New, Edit, Delete };
/// No tool issues Export or Import.
enum class OptionCommand { Statistics = 0, Refresh = 2, Export = 4, Import, Options, Report, Configuration };
enum class WindowCommand { Show, AssignGroups };

/// What a tool does; nothing for a separator or a sub-menu.
using Command =
    std::variant<std::monostate, DeviceCommand, BranchCommand, GroupCommand, ItemCommand, StructureCommand,
                 MemberCommand, UnitClassCommand, UnitCommand, OptionCommand, WindowCommand>;

}  // namespace quorvix

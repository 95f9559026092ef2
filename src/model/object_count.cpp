#include "model/object_count.h"

#include "platform/core/numbers.h"
#include "platform/db/connection.h"
#include "services/texts.h"

namespace quorvix {
namespace {

/// An item or a member.
struct Variable {
  int structureId = 0;
  int factor = 1;
};

std::vector<Variable> ReadVariables(Connection& connection, const QString& rows,
                                    const Parameters& parameters = {}) {
  std::vector<Variable> variables;
  connection.Query("SELECT StructID, FieldSize FROM " + rows, parameters, [&](const Row& row) {
    const int fieldSize = row[1].ToInt();
    variables.push_back({row[0].ToInt(), fieldSize == 0 ? 1 : fieldSize});
  });
  return variables;
}

/// The project or a structure, while its variables are being added up.
struct Sum {
  int structureId = 0;
  std::vector<Variable> uncounted;
  int objects = 0;
};

[[noreturn]] void FailContainsItself(Connection& connection, int structureId) {
  const Value name = connection.QueryValue("SELECT Name FROM TpdbStructDefs WHERE ID = ?", {structureId});
  throw Error(ErrorCode::InvalidArgument, FilledText(Text::StructureContainsItself, {name}));
}

}  // namespace

ObjectCounts CountRecords(Connection& connection) {
  const auto count = [&](const QString& table) {
    return connection.QueryValue("SELECT count(*) FROM " + table).ToInt();
  };
  return {.channels = count("TpdbDevices"),
          .groups = count("TpdbGroups"),
          .items = count("TpdbItems"),
          .unitClasses = count("TpdbUnitClasses"),
          .units = count("TpdbUnits"),
          .structures = count("TpdbStructDefs"),
          .members = count("TpdbStructMembers")};
}

/// Counts each structure once, and keeps a stack of its own, since the file decides how deep they nest.
int GetObjectCountInDatabase(Connection& connection) {
  // No value while a structure is being counted. A variable of a plain type has the structure 0.
  std::map<int, std::optional<int>> objectsOf{{0, 1}};
  std::vector<Sum> path{{.uncounted = ReadVariables(connection, "TpdbItems")}};
  for (;;) {
    Sum& sum = path.back();
    if (sum.uncounted.empty()) {
      if (path.size() == 1) return sum.objects;
      objectsOf[sum.structureId] = sum.objects;
      path.pop_back();
      continue;
    }

    const auto [structureId, factor] = sum.uncounted.back();
    const auto [known, isNew] = objectsOf.try_emplace(structureId);
    if (isNew) {
      auto members = ReadVariables(connection, "TpdbStructMembers WHERE ParentID = ?", {structureId});
      const int objects = members.empty() ? 1 : 0;
      path.push_back({structureId, std::move(members), objects});
    } else if (known->second) {
      sum.objects = ToInt32(sum.objects + static_cast<double>(factor) * *known->second);
      sum.uncounted.pop_back();
    } else {
      FailContainsItself(connection, structureId);
    }
  }
}

}  // namespace quorvix

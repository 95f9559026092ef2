/*
 * Builds the measured project once for each size and hands out copies of its file. The first
 * request for a size fills a scratch project and keeps the bytes of its file; later requests only
 * write those bytes over the file of the caller's project.
 */
#include "plant.h"

#include "platform/core/files.h"
#include "support/project.h"

namespace quorvix {
namespace {

void FillPlant(TestProject& project, int plantSize) {
  project.AddChannel("Plant");
  project.AddGroup("Slow");
  // The channel added above has to have the ID PlantChannel, or this update and the items below
  // miss it.
  project.Execute("UPDATE TpdbDevices SET ProgID = ? WHERE ID = ?", {PlantServer, PlantChannel});

  QStringList names;
  for (int number = 0; number < plantSize; ++number) names << ItemName(number, plantSize);
  project.AddItems(PlantChannel, names);

  // The factor shuffles the comments, so that sorting by them is work.
  project.db.ExecuteScript(R"(
    UPDATE TpdbItems SET DataType = 4, MinVal = 0, MaxVal = 2.5 * (ID % 400),
      Comment = 'Terminal ' || (ID * 7919 % 100003), TextID = iif(ID % 10 = 0, ID / 10, 0);
    INSERT INTO TidxTexts (ID, Name, ParentID, L1031, L1033)
      SELECT TextID, 'Plant.' || Name, 1, 'Messstelle ' || ID, 'Measuring point ' || ID
      FROM TpdbItems WHERE TextID;
    INSERT INTO TpdbSimulation SELECT ID, 'Function1', 'P1=-100;P2=100' FROM TpdbItems WHERE TextID;
    VACUUM)");
}

}  // namespace

int PlantSize() {
  bool isNumber = false;
  const int size = qEnvironmentVariableIntValue("QUORVIX_BENCH_ITEMS", &isNumber);
  return isNumber && size > 0 ? size : 100'000;
}

QString SmallBranch(int number) {
  return "Kühler" + QString::number(number);
}

// Of 100,000 items the first 90,000 stand in small branches: number 250 is "Kühler2.Sensor50", and
// number 90,000 is "Kühlhalle.Sensor0".
QString ItemName(int number, int plantSize) {
  const int inSmallBranches = plantSize - plantSize / 10;
  return number < inSmallBranches
             ? SmallBranch(number / SmallBranchSize) + ".Sensor" + QString::number(number % SmallBranchSize)
             : LargeBranch + ".Sensor" + QString::number(number - inSmallBranches);
}

void CopyPlant(int plantSize, TestProject& project) {
  static std::map<int, QByteArray> files;
  if (!files.contains(plantSize)) {
    TestProject plant;
    FillPlant(plant, plantSize);
    files[plantSize] = ReadFile(plant.Path());
  }

  // The database is closed while its file is exchanged, and opened again to read the new content.
  project.db.Close();
  ReplaceFile(project.Path(), files[plantSize]);
  project.db.Open(project.Path());
}

}  // namespace quorvix

#include "studio/project_creation.h"

#include "platform/core/files.h"
#include "platform/db/connection.h"
#include "support/testing.h"

namespace quorvix {
namespace {

using testing::ElementsAre;

struct ProjectCreation : testing::Test {
  QTemporaryDir folder;
  QString path = folder.filePath("Plant.qxs");
  Connection project;
};

TEST_F(ProjectCreation, AnEmptyProjectHasItsFixedRowsAndAliases) {
  CreateProject(path);
  project.Open(path);

  EXPECT_THAT(project.QueryKeys("SELECT ID FROM TpdbDevices"), ElementsAre(0));
  EXPECT_THAT(project.QueryKeys("SELECT ID FROM TpdbGroups"), ElementsAre(1));
  EXPECT_THAT(project.QueryKeys("SELECT LCID FROM TcfgLanguages"), ElementsAre(1031, 1033));
  EXPECT_FALSE(project.Table("TpdbItems")->FindIndex("UniqueItemAccess")->unique);
  EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              ElementsAre("Plant.qxs"));
}

TEST_F(ProjectCreation, NeverOverwrites) {
  ReplaceFile(path, "precious");

  EXPECT_EQ(FailureOf([&] { CreateProject(path); }), ErrorCode::InputOutput);
  EXPECT_EQ(ReadFile(path), "precious");
  EXPECT_EQ(FailureOf([&] { CreateProject(folder.filePath("missing/Plant.qxs")); }), ErrorCode::InputOutput);
}

TEST_F(ProjectCreation, TheSampleHasNoLooseEnds) {
  CreateSampleProject(path);
  project.Open(path);

  for (const char* looseEnds : {
           "TpdbItems WHERE ID NOT IN (SELECT ItemID FROM TpdbConnections)",
           "TpdbItems WHERE (DataType = 12) <> (StructID IN (SELECT ID FROM TpdbStructDefs))",
           "TidxTexts WHERE ID NOT IN (SELECT TextID FROM TpdbItems UNION SELECT TextID FROM "
           "TpdbStructMembers)",
           "TpdbGroups WHERE ID NOT IN (SELECT GroupID FROM TpdbConnections)",
       }) {
    EXPECT_EQ(project.QueryValue(QString("SELECT count(*) FROM ") + looseEnds), 0) << looseEnds;
  }
}

}  // namespace
}  // namespace quorvix

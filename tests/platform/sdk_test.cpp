/*
 * Checks the SDK from the outside: an ini file is edited and compared byte for byte after saving,
 * a project's setting is written by registered name and read back by path, and components are
 * asked for by name.
 */
#include "platform/core/files.h"
#include "platform/sdk/components.h"
#include "platform/sdk/project_config.h"
#include "platform/sdk/registry.h"
#include "support/testing.h"

namespace quorvix {
namespace {

TEST(IniFile, KeepsOrderForeignLinesAndDamagedLines) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("a.ini");
  // The byte \xFC is ü in Latin-1 and not valid UTF-8, so the name must be read and saved as 8-bit
  // text.
  ReplaceFile(path, "; note\r\n[One]\r\n\x01garbage\r\nList=,a,b\r\nName=K\xFChler\r\n\r\n[Two]\r\nx=1\r\n");

  IniFile file(path);
  EXPECT_EQ(file.ReadIniValue("one", "list"), ",a,b");
  EXPECT_EQ(file.ReadIniValue("One", "Name"), "Kühler");
  EXPECT_EQ(file.ReadIniValue("Two", "List", "none"), "none");
  file.WriteIniValue("One", "List", "c");
  // Saved as a space, the line break cannot make the rest of the value a section header.
  file.WriteIniValue("One", R"(g.Columns("A b").Width)", "1\n[Evil]");
  file.WriteIniValue("Three", "y", "2");
  file.DeleteIniSection("two");
  file.Save();

  EXPECT_EQ(
      ReadFile(path),
      "; note\r\n[One]\r\n\x01garbage\r\nList=c\r\nName=K\xFChler\r\ng.Columns(\"A b\").Width=1 [Evil]\r\n"
      "\r\n[Three]\r\ny=2\r\n");
}

TEST(ProjectConfig, IsTheSameForARegisteredNameAndItsPath) {
  const QTemporaryDir folder;
  Registry::WriteRegistryValue(Registry::SubKey(Registry::ProjectsKey, "Plant"), "Path", folder.path());

  ProjectConfig::OpenProject("Plant").WriteConfigValue("Device1", "ProgID", "A.B");
  // The registry holds only the folder; the file name comes from the registered name, Plant.
  EXPECT_EQ(ProjectConfig::OpenProject(folder.filePath("Plant.qxs")).ReadConfigValue("Device1", "ProgID"),
            "A.B");
}

TEST(Components, OnlyRegisteredOnesOfTheRightKindAreCreated) {
  struct Wanted : Component {};
  struct Other : Component {};
  RegisterComponent<Wanted>("Test.Wanted");

  EXPECT_TRUE(CreateComponent<Wanted>("test.wanted"));
  // The name is registered, but for a type that is no Other.
  EXPECT_EQ(FailureOf([] { CreateComponent<Other>("Test.Wanted"); }), ErrorCode::TypeMismatch);
  EXPECT_EQ(FailureOf([] { CreateComponent("/bin/sh"); }), ErrorCode::ComponentNotRegistered);
}

}  // namespace
}  // namespace quorvix

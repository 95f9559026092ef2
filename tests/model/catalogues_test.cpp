/*
 * Checks the lookup tables for data types and the catalogue of simulation functions. Both
 * directions of the type lookup are compared with fixed codes. A catalogue is read from an ini
 * file in the installation folder, so a test that brings its own file writes it before CatalogueIn
 * runs.
 */
#include "model/data_types.h"
#include "model/simulation_functions.h"
#include "platform/core/files.h"
#include "support/language.h"
#include "support/testing.h"

namespace quorvix {
namespace {

TEST(DataTypes, TranslateBothWaysAndListStructuresAfterTheCodes) {
  EXPECT_EQ(CVT_Types::GetTextFromID(256), "VT_BIT");
  EXPECT_EQ(CVT_Types::GetTextFromID(9), "NOT DEFINED");
  // The lookup ignores case. Unknown text gives 0, which is also the first code in the list below.
  EXPECT_EQ(CVT_Types::GetIDFromText("vt_bool"), 11);
  EXPECT_EQ(CVT_Types::GetIDFromText("Motor"), 0);
  EXPECT_THAT(CVT_Types::QXDataTypesItems(), testing::ElementsAre(0, 2, 3, 4, 5, 7, 8, 11, 16, 17, 18, 19));
  EXPECT_EQ(CVT_Types::QXDataTypesStructmembers().back(), 256);

  // Type 12 is listed as 65536 plus its structure: {12, 7} gives 65543 and {12, 70000} gives
  // 135536. The other type shown, 4, stands for itself.
  for (const auto& [type, value] :
       {std::pair{CombinedDataType{12, 7}, 65543}, {{4, 0}, 4}, {{12, 70000}, 135536}}) {
    EXPECT_EQ(type.ListValue(), value);
    EXPECT_EQ(CombinedDataType::FromListValue(value), type);
  }
}

CSimulationFunctions CatalogueIn(int language) {
  InstallLanguage(language);
  CSimulationFunctions catalogue;
  catalogue.Initialize();
  return catalogue;
}

TEST(SimulationFunctions, AFreshInstallationGetsTheBuiltInCatalogue) {
  const CSimulationFunctions german = CatalogueIn(LcidGerman);
  ASSERT_EQ(german.GetFunctions().size(), 8u);
  EXPECT_EQ(german.GetFunctions()[0].name, "keine Simulationsfunktion");
  EXPECT_EQ(german.GetFunctions()[1].name, "Sinus");
  EXPECT_EQ(german.GetParameters("Function7")[0].caption, "Startwert");
  EXPECT_EQ(german.GetDefaultParameters("Function1"), "-100;100;0;42;0");
  // A value given as empty stays empty, while values not given come out as 0. Values beyond the
  // last parameter are dropped, as the "2" is for Function7.
  EXPECT_EQ(ParameterString(german.GetParameters("Function4", "1;")), "1;;0;0");
  EXPECT_EQ(ParameterString(german.GetParameters("Function7", "1;2")), "1");

  // Names and captions fall back differently here: the name is the English one, the caption just
  // "P4".
  const CSimulationFunctions french = CatalogueIn(1036);
  EXPECT_EQ(french.GetFunctions()[1].name, "Sine");
  EXPECT_EQ(french.GetParameters("Function7")[0].caption, "P4");
}

TEST(SimulationFunctions, AnExistingCatalogueIsTakenAsItIs) {
  const QString path = QDir(InstallationFolder()).filePath("VAZURSimulation.ini");
  // FunctionX has no name of its own, so its section name serves. In FunctionY only B has a value,
  // so A counts as 0 and the defaults are "0;2".
  const QByteArray content = "[function1]\n[FunctionX]\n[FunctionY]\nParameterList=A;B\nB=2\n";
  ReplaceFile(path, content);

  const CSimulationFunctions catalogue = CatalogueIn(LcidEnglish);
  EXPECT_EQ(ReadFile(path), content);
  ASSERT_EQ(catalogue.GetFunctions().size(), 3u);
  EXPECT_EQ(catalogue.GetFunctions()[1].name, "FunctionX");
  EXPECT_EQ(catalogue.GetDefaultParameters("FunctionX"), "");
  EXPECT_EQ(catalogue.GetDefaultParameters("FunctionY"), "0;2");
}

}  // namespace
}  // namespace quorvix

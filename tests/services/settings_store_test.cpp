#include "services/settings_store.h"

#include "platform/core/files.h"
#include "support/testing.h"

namespace quorvix {
namespace {

constexpr auto Section = "frmOPCEditor";
constexpr auto CommentWidth = R"(tdbI.Splits(1).Columns("Comment").Width)";

/// A window with a font and a grid whose split 1 has the one column "Comment".
class SettingsStore : public testing::Test {
 protected:
  SettingsStore() {
    const PropertyObject column{.properties = {{"Width", Of(columnWidth)}}};
    const PropertyObject split{.properties = {{"Width", Of(splitWidth)}},
                               .members = {{"Columns", MemberAt("Comment", column)}}};
    const PropertyObject font{.properties = {{"Name", Of(fontName)}, {"Size", Of(fontSize)}}};
    const Property refusing{[] { return 1; },
                            [](const Value&) { throw Error(ErrorCode::InvalidArgument, "No"); }};
    inits.Motherobject = {.properties = {{"WindowState", refusing},
                                         {"Width", Of(width)},
                                         {"Height", Of(height)},
                                         {"PosLeft", Of(left)}},
                          .members = {{"Font", MemberAt({}, font)},
                                      {"tdbI", MemberAt({}, {.members = {{"Splits", MemberAt(1, split)}}})}}};
    inits.LoadDefaultInit(Section);
  }

  static Property Of(Value& variable) {
    return {[&] { return variable; }, [&](const Value& value) { variable = value; }};
  }
  static PropertyObject::Member MemberAt(const Value& argument, const PropertyObject& object) {
    return [=](const Value& given) { return given == argument ? std::optional(object) : std::nullopt; };
  }

  QTemporaryDir folder;
  QString path = folder.filePath("QXEditors.ini");
  Value width, height, left, fontName, fontSize, splitWidth, columnWidth;
  CInit inits;
};

TEST_F(SettingsStore, AppliesRoundedDefaultsOnlyWhereTheirPathsLead) {
  inits.LoadInits(path);
  inits.SetInitToMotherObject();
  EXPECT_EQ(columnWidth, Value(2895));
  EXPECT_TRUE(splitWidth.IsNull());
  EXPECT_TRUE(width.IsNull());

  inits.SetInitToControl("me");
  EXPECT_EQ(width, Value(6000));
  EXPECT_EQ(fontSize, Value(8));
  EXPECT_EQ(fontName, Value("Arial"));
}

TEST_F(SettingsStore, ADamagedValueCostsOnlyItself) {
  ReplaceFile(path,
              "[frmOPCEditor]\nMe.Width=57600\nMe.Height=9e99\nMe.PosLeft=-15\nMe.Font.Name=3270 Mono\n"
              "Me.Font.Size=big\nRequestOnDelete=\nSaveOnExit=false\nCurrentLCID=1033\n");
  inits.LoadInits(path);
  inits.SetInitToControl("Me");

  EXPECT_EQ(width, Value(57600));
  EXPECT_TRUE(height.IsNull());
  EXPECT_EQ(left, Value(-15));
  EXPECT_EQ(fontName, Value("3270 Mono"));
  EXPECT_EQ(fontSize, Value(8));
  EXPECT_TRUE(inits.ReadAValueFromCInits("RequestOnDelete", false).ToBool());
  EXPECT_FALSE(inits.ReadAValueFromCInits("SaveOnExit", true).ToBool());
  EXPECT_EQ(inits.ReadAValueFromCInits("CurrentLCID", 7), Value(7));
}

TEST_F(SettingsStore, WhatWasReadBackIsThereAfterARestartInAnotherLocale) {
  ReplaceFile(path, "; mine\n[Other]\nKey=1\n");
  {
    const GermanLocale german;
    inits.LoadInits(path);
    columnWidth = 1234.5;
    inits.GetInitFromControl("tdbI");
    inits.WriteAValueToCInits("TDBSColOrders", ",2,1");
    inits.SaveInits();
    inits.WriteToIni("SaveOnExit", false);
  }
  EXPECT_THAT(ReadFile(path).toStdString(), testing::AllOf(testing::StartsWith("; mine\n[Other]\nKey=1\n"),
                                                           testing::HasSubstr("tdbSColOrders=,2,1\n"),
                                                           testing::HasSubstr("SaveOnExit=False\n")));

  CInit next;
  next.LoadDefaultInit(Section);
  next.LoadInits(path);
  EXPECT_EQ(next.ReadAValueFromCInits(CommentWidth, {}), Value(1234.5));
  EXPECT_EQ(next.ReadAValueFromCInits(R"(tdbI.Splits(1).Columns("MaxVal").Width)", {}), Value(1995.024));
}

TEST_F(SettingsStore, KeysAreMatchedByWholeElements) {
  EXPECT_TRUE(inits.ParamExist("ME.font"));
  EXPECT_FALSE(inits.ParamExist("Me.Fon"));
  inits.DeleteAValueInCInits("tdbI");
  EXPECT_FALSE(inits.ParamExist(CommentWidth));
  EXPECT_TRUE(inits.ParamExist("TDBIColOrders"));
  EXPECT_EQ(FailureOf([&] { inits.GetInitFromControl("tdbI"); }), ErrorCode::NotFound);
  EXPECT_EQ(FailureOf([&] { inits.LoadDefaultInit("frmOther"); }), ErrorCode::NotFound);
}

}  // namespace
}  // namespace quorvix

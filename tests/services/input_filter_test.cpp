#include "services/input_filter.h"

#include <QLineEdit>
#include <QTest>

#include "platform/ui/data_grid.h"
#include "support/testing.h"

namespace quorvix {
namespace {

TEST(InputFilter, KeepsTheCharactersOfItsClass) {
  const std::pair<int, QString> cases[] = {
      {0, ""},         {1, "Kh_(a)"},     {3, "Kh1_(a)"}, {11, "Kh1_(a)"},
      {5, "Küh-_(a)"}, {13, "Küh -_(a)"}, {6, "ü1-_()"},
  };
  QLineEdit box;
  CCheckField filter;
  for (const auto& [mode, kept] : cases) {
    filter.InitializeTextBox(&box, 2, mode);
    box.setText("Küh 1-_(a)");
    EXPECT_EQ(box.text(), kept) << mode;
  }
  EXPECT_EQ(FailureOf([&] { filter.InitializeTextBox(&box, 2, 4); }), ErrorCode::InvalidArgument);
}

TEST(InputFilter, WorksWhileTypingAndOnlyWhereItIsSwitchedOn) {
  QLineEdit box;
  const auto typed = [&](const char* keys) {
    box.clear();
    QTest::keyClicks(&box, keys);
    return box.text();
  };
  {
    CCheckField filter;
    filter.InitializeTextBox(&box, 2);
    EXPECT_EQ(typed("Ch 1-a"), "Ch1a");
    box.home(false);
    QTest::keyClick(&box, '-');
    EXPECT_EQ(box.cursorPosition(), 1);

    filter.InitializeTextBox(&box, 0);
    EXPECT_EQ(typed("a-b"), "a-b");

    filter.InitializeTextBox(&box, 2);
  }
  EXPECT_EQ(typed("a-b"), "a-b");
}

TEST(InputFilter, InAGridWatchesOneColumn) {
  DataGrid grid;
  grid.SetColumns({{.Caption = "Free"}, {.Caption = "Filtered"}});
  CCheckField filter;
  filter.InitializeGridColumn(grid, 1, 2, FilterMode::Letters);
  for (const auto& [column, kept] : {std::pair{0, "a-b"}, {1, "ab"}}) {
    grid.SetCol(column);
    grid.EditBox().clear();
    grid.EditBox().setText("a-b");
    EXPECT_EQ(grid.EditBox().text(), kept);
  }
}

}  // namespace
}  // namespace quorvix

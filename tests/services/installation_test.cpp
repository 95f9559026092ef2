#include "platform/sdk/help_viewer.h"
#include "platform/sdk/registry.h"
#include "services/help.h"
#include "services/library_file.h"
#include "services/rights.h"
#include "support/testing.h"

namespace quorvix {
namespace {

TEST(Rights, TheLevelCountsOnlyWithItsFlag) {
  const auto allowed = [] { return std::array{IsEditAllowed(), IsNewAllowed(), IsDeleteAllowed()}; };
  EXPECT_THAT(allowed(), testing::Each(true));
  for (const int level : {-1, 2, 3, 4, 5}) {
    SetAuthorization(level, true);
    EXPECT_THAT(allowed(), testing::ElementsAre(level >= 3, level >= 4, level >= 5));
    SetAuthorization(level, false);
    EXPECT_THAT(allowed(), testing::Each(true));
  }
}

TEST(Help, OneViewerShowsEveryTopicUntilItIsClosed) {
  static QStringList events;
  events.clear();  // from an earlier run of the test
  struct Viewer : HelpViewer {
    ~Viewer() override { events << "closed"; }
    void ShowContext(QWidget*, const QString& file, int context) override {
      events << file + '#' + QString::number(context);
    }
  };
  RegisterComponent<Viewer>(HelpViewer::ProgId);
  Registry::WriteRegistryValue(Registry::CompanyKey, "Common", "/common");

  InitHelpFile();
  ShowHelpContext(nullptr, 1);
  ShowHelpContext(nullptr, 2);
  CloseAllHelp();
  EXPECT_THAT(events, testing::ElementsAre("/common/helpfiles/Vazuvedovi.chm#1",
                                           "/common/helpfiles/Vazuvedovi.chm#2", "closed"));
}

TEST(LibraryFile, IsFoundRatherThanTheProgramThatLoadedIt) {
  EXPECT_TRUE(IsRunningAsDll());
}

}  // namespace
}  // namespace quorvix

/*
 * Runs the dialog that takes items from an OPC server into a channel and checks the items,
 * connections and texts it leaves in the project. A test installs servers, queues the dialog, its
 * questions and its messages, and then calls Browse. That helper returns the dialog's result and
 * also checks that the editor's tree matches one filled afresh from the file, after failures too.
 */
#include "exchange/browse_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "exchange/inconsistent_item_dialog.h"
#include "model/node_key.h"
#include "studio/installation.h"
#include "studio/studio_components.h"
#include "support/bulk_comparison.h"
#include "support/dialog_script.h"
#include "support/opc_servers.h"
#include "support/project.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

using testing::ElementsAre;

class BrowseDialog : public testing::Test {
 protected:
  explicit BrowseDialog(TestProject::Content content = TestProject::Empty) : project(content) {
    RegisterStudioComponents();
    // Items given without type and rights arrive as type 3 with rights 3, which the expected rows
    // of the tests rely on.
    InstallServer("PC7/Plant.1", R"({"separator": "/", "items": [
      {"id": "Tank/Curve", "type": 6, "rights": 1, "size": 8, "path": "bus"}, {"id": "Tank/Level", "type": 4},
      {"id": "a"}, {"id": "b"}, {"id": "c"}]})");
    channel = project.AddChannel("Plant");
    // The part in angle brackets names the computer and the rest the server, matching the path
    // "PC7/Plant.1" installed above.
    SetChannel("ProgID", R"(<\\PC7>Plant.1)");
  }

  void SetChannel(const QString& field, const Value& value) {
    project.Execute("UPDATE TpdbDevices SET " + field + " = ? WHERE ID = ?", {value, channel});
  }

  /// Toggles these rows and leaves the dialog with the key.
  void ExpectDialog(const QStringList& toggled, Qt::Key key = Qt::Key_Return) {
    // Captured by value, because the handler runs later inside Browse, when these parameters no
    // longer exist.
    script.Expect<FBrowseItemsOCX>([=](FBrowseItemsOCX& dialog) {
      for (const QString& path : toggled) ToggleServerRow(dialog, path);
      QTest::keyClick(dialog.focusWidget(), key);
    });
  }

  /// Without an answer, the question is closed.
  void ExpectQuestion(const QString& name, std::optional<UpdateAnswer> answer) {
    script.Expect<FBrowseItemsOCXMessage>([=, this](FBrowseItemsOCXMessage& question) {
      EXPECT_TRUE(question.lblMessage->text().contains('\'' + name + '\'')) << question.lblMessage->text();
      // Writing to the project while the question waits shows that the write-back does not keep
      // the file locked until the user answers.
      project.Execute("UPDATE TpdbGroups SET Comment = 'The file is not locked'");
      if (answer) {
        // The answer's enum value is the index of its button.
        question.cmdAnswer.at(static_cast<size_t>(*answer))->click();
      } else {
        question.close();
      }
    });
  }

  bool Browse() {
    // The tree is filled from the file anew for each call, so changes a test makes between two
    // calls are seen.
    FilledTree editor(project.Path());
    editor.PID = MakeChannelKey(channel, ".", 0);
    const bool result = ShowBrowseItemsDialog(editor, nullptr);
    // Fails if a queued dialog, question or message has not appeared, so tests need not check that
    // themselves.
    script.ExpectDone();
    EXPECT_TRUE(EqualsFreshFill(editor.tree, project.Path()));
    return result;
  }

  QStringList Items() {
    // The left join keeps items without a connection in the result, with an empty group.
    return project.Rows(
        "SELECT Name, ItemAccess, DataType, AccessRights, FieldSize, AccessPath, GroupID FROM TpdbItems "
        "LEFT JOIN TpdbConnections ON ItemID = ID ORDER BY ID");
  }

  TestProject project;
  DialogScript script;
  int channel = 0;
};

TEST_F(BrowseDialog, TakesABranchAndThenHasNothingToWrite) {
  SetChannel("HierarchBrowseSeparator", Value::StoredEmptyText());
  ExpectDialog({"Tank"}, Qt::Key_Escape);
  EXPECT_FALSE(Browse());
  EXPECT_EQ(project.Count("TpdbItems"), 0);

  ExpectDialog({"Tank"});
  EXPECT_TRUE(Browse());
  // Taking the branch takes both its items. The name gets dots where the server's ID has slashes,
  // while ItemAccess keeps the ID itself. The server's type 6 is stored as 5.
  EXPECT_THAT(Items(), ElementsAre("Tank.Curve|Tank/Curve|5|1|8|bus|1", "Tank.Level|Tank/Level|4|3|0||1"));

  // Confirming without a change still counts as success but must leave the file identical byte for
  // byte.
  const QByteArray before = ReadFile(project.Path());
  ExpectDialog({});
  EXPECT_TRUE(Browse());
  EXPECT_TRUE(ReadFile(project.Path()) == before);
}

TEST_F(BrowseDialog, WithoutAliasesAnItemIsNamedByItsItemID) {
  project.SwitchAliasOff();
  ExpectDialog({"Tank/Level"});
  EXPECT_TRUE(Browse());
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("Tank/Level"));
}

TEST_F(BrowseDialog, DeletesOnlyTheUncheckedItemsOfItsChannel) {
  const int other = project.AddChannel("Other");
  project.AddItem(other, "a");
  // The server does not offer "Unknown.Item", so the dialog cannot show it and must not delete it.
  project.AddIndexText(project.AddItems(channel, {"a", "Unknown.Item"}), "Text", "Text");

  // "a" is already in the project and therefore starts checked, so toggling it unchecks it.
  ExpectDialog({"a"});
  EXPECT_TRUE(Browse());
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("Unknown.Item"));
  EXPECT_THAT(project.ItemNames(other), ElementsAre("a"));
  // One connection remains for each of the two surviving items. The deleted item has taken its
  // connection and its index text along.
  EXPECT_EQ(project.Count("TpdbConnections"), 2);
  EXPECT_EQ(project.Count("TidxTexts"), 0);
}

TEST_F(BrowseDialog, AsksAboutDifferingItemsUnderTheirNames) {
  using enum UpdateAnswer;
  const struct {
    std::vector<std::optional<UpdateAnswer>> answers;
    QStringList updated;
  } cases[] = {
      {{No, YesToAll}, {"My.b", "My.c"}}, {{Yes, NoToAll}, {"My.a"}}, {{std::nullopt, Yes, No}, {"My.b"}}};
  const QStringList names{"My.a", "My.b", "My.c"};
  project.AddItems(channel, names);

  for (const auto& [answers, updated] : cases) {
    // Item "My.a" gets the access "a", so it is matched by its server ID although its name
    // differs. The null type makes it differ from the server's 3 again in every round.
    project.Execute("UPDATE TpdbItems SET ItemAccess = substr(Name, 4), DataType = NULL");
    ExpectDialog({});
    for (int i = 0; const auto& answer : answers) ExpectQuestion(names[i++], answer);
    EXPECT_TRUE(Browse());
    EXPECT_EQ(project.Rows("SELECT Name FROM TpdbItems WHERE DataType = 3 ORDER BY ID"), updated);
  }
}

TEST_F(BrowseDialog, ARefusedItemEndsTheWriteBackAndTheTreeShowsWhatWasWritten) {
  // The first item is written completely. The second fails at its connection, so its own row must
  // vanish too, and the channel is not marked as browsed.
  project.Refuse("INSERT ON TpdbConnections WHEN NEW.ItemID = 2");
  ExpectDialog({""});
  script.ExpectMessage(GetResourceText(Text::BrowseWriteBackFailed));
  EXPECT_FALSE(Browse());
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("Tank.Curve"));
  EXPECT_EQ(project.Get("SELECT IsBrowsed FROM TpdbDevices WHERE ID = ?", {channel}), Value(0));
}

class BrowseUmlauts : public BrowseDialog {
 protected:
  BrowseUmlauts() {
    // Installed under the same name as in the base constructor, which has already run, so these
    // items replace the former ones.
    InstallServer("PC7/Plant.1", R"({"separator": "/", "items": [
      {"id": "Kühler/Öl", "type": 14, "rights": 1, "size": 2, "path": "bus"}, {"id": "Kühler/Wasser", "type": 4},
      {"id": "a\"b"}]})");
  }
};

TEST_F(BrowseUmlauts, AddsAllNewItemsAtOnceAsItWouldOneByOne) {
  // A name in another channel that the new ones might be taken for has them added one by one.
  const StatementWatch watch;
  const int other = project.AddChannel("Other");
  // "Tank" resembles none of the new names, so they may be inserted together. Both ways must
  // produce the same rows, which is why one expectation serves both rounds.
  for (const auto& [otherItem, atOnce] : {std::pair{"Tank", true}, std::pair{"KÜHLHAUS", false}}) {
    project.AddItem(other, otherItem);
    LogManyRows(project, {"INSERT"});
    ExpectDialog({""});
    EXPECT_TRUE(Browse());
    EXPECT_THAT(Items(),
                ElementsAre(QString("%1|%1|0|3|0||1").arg(otherItem), "Kühler.Öl|Kühler/Öl|5|1|2|bus|1",
                            "Kühler.Wasser|Kühler/Wasser|4|3|0||1", "a\"b|a\"b|3|3|0||1"));
    EXPECT_EQ(WroteManyRows(project), atOnce) << otherItem;
    project.Execute("DELETE FROM TpdbItems");
    project.Execute("DELETE FROM TpdbConnections");
  }
}

TEST_F(BrowseUmlauts, ANameThatAnotherProgramHasTakenMeanwhileEndsTheWriteBack) {
  script.Expect<FBrowseItemsOCX>([this](FBrowseItemsOCX& dialog) {
    ToggleServerRow(dialog, "");
    // The name differs in case alone, umlaut included, and still collides. "Kühler.Öl" was written
    // before the collision and stays; the item after it is never reached.
    project.Execute("INSERT INTO TpdbItems (DeviceID, Name) VALUES (?, 'KÜHLER.WASSER')", {channel});
    dialog.CmdOk->click();
  });
  script.ExpectMessage(GetResourceText(Text::BrowseWriteBackFailed));
  EXPECT_FALSE(Browse());
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("KÜHLER.WASSER", "Kühler.Öl"));
}

TEST_F(BrowseDialog, ADifferingItemThatAnotherProgramHasDeletedEndsTheWriteBack) {
  project.AddItems(channel, {"My.a", "My.b", "My.c"});
  project.Execute("UPDATE TpdbItems SET ItemAccess = substr(Name, 4), DataType = NULL");
  script.Expect<FBrowseItemsOCX>([this](FBrowseItemsOCX& dialog) {
    // Item a is updated to type 3, then the update of b finds no row and ends the write-back, so c
    // keeps its null type.
    project.Execute("DELETE FROM TpdbItems WHERE Name = 'My.b'");
    dialog.CmdOk->click();
  });
  ExpectQuestion("My.a", UpdateAnswer::YesToAll);
  script.ExpectMessage(GetResourceText(Text::BrowseWriteBackFailed));
  EXPECT_FALSE(Browse());
  EXPECT_EQ(project.Rows("SELECT Name || ifnull(DataType, '') FROM TpdbItems ORDER BY ID"),
            (QStringList{"My.a3", "My.c"}));
}

TEST_F(BrowseDialog, DoesNotOpenWithoutItsChannelOrServer) {
  SetChannel("ProgID", "../Missing.1");
  // A server that is not installed gives one message. A malformed name and a missing channel are
  // reported first and then followed by the general one.
  script.ExpectMessage("../Missing.1");
  EXPECT_FALSE(Browse());

  SetChannel("ProgID", "<PC7");
  script.ExpectMessage("5Dem Servernamen '<PC7' fehlt");
  script.ExpectMessage(GetResourceText(Text::BrowseInitFailed));
  EXPECT_FALSE(Browse());

  project.Execute("DELETE FROM TpdbDevices WHERE ID = ?", {channel});
  script.ExpectMessage(GetResourceText(Text::BrowseChannelNotFound));
  script.ExpectMessage(GetResourceText(Text::BrowseInitFailed));
  EXPECT_FALSE(Browse());
}

TEST_F(BrowseDialog, ShowsTheProgressOfTheWriteBack) {
  std::vector<int> shown;
  script.Expect<FBrowseItemsOCX>([&](FBrowseItemsOCX& dialog) {
    auto* bar = dialog.findChild<QProgressBar*>();
    // Values set while the bar is hidden are left out. With five items to write, each one adds 20
    // percent.
    QObject::connect(bar, &QProgressBar::valueChanged, [&shown, bar](int percent) {
      if (bar->isVisible()) shown.push_back(percent);
    });
    ToggleServerRow(dialog, "");
    dialog.CmdOk->click();
  });
  EXPECT_TRUE(Browse());
  EXPECT_THAT(shown, ElementsAre(20, 40, 60, 80, 100));
}

class BrowseSample : public BrowseDialog {
 protected:
  BrowseSample() : BrowseDialog(TestProject::Sample) { SetUpInstallation(); }
};

TEST_F(BrowseSample, ItsServersHaveAllItsItemsSomeNewAndSomeDiffering) {
  // The sample brings its own channels, so the one added by the base constructor is not browsed
  // here.
  channel = 1;
  ExpectDialog({"FlueGas"});
  ExpectQuestion("Boiler2.Burner.Hours", UpdateAnswer::No);
  ExpectQuestion("FeedWater.Temperature", UpdateAnswer::No);
  EXPECT_TRUE(Browse());

  for (const int sampleChannel : {1, 2}) {
    channel = sampleChannel;
    // The first toggle of the root checks everything and the second unchecks everything, which
    // deletes the items. Those the server does not know would survive, so an empty channel proves
    // that it offers them all.
    ExpectDialog({"", ""});
    EXPECT_TRUE(Browse());
    EXPECT_THAT(project.ItemNames(channel), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace quorvix

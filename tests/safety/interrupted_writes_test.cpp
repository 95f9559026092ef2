#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <QThreadPool>

#include <csignal>

#include "dialogs/branch_name_dialog.h"
#include "dialogs/options_dialog.h"
#include "exchange/csv_export.h"
#include "platform/core/files.h"
#include "safety/random_user.h"
#include "support/csv_answers.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

/// Stands between SQLite and the system calls by which it changes files, and counts them.
class Disk : Pinned {
 public:
  /// The handler is given the number of each write, from 1, and answers whether it succeeds. A write that
  /// does not fails with the error number: a full disk, or another fault of the device.
  explicit Disk(std::function<bool(int write)> handler, int failure = ENOSPC)
      : handler(std::move(handler)), failure(failure) {
    present = this;
    Intercept<::write>("write");
    Intercept<::pwrite>("pwrite");
    Intercept<::pwrite64>("pwrite64");
    Intercept<::unlink>("unlink");
  }
  ~Disk() { files->xSetSystemCall(files, nullptr, nullptr); }

  int writes = 0;

 private:
  template <auto Call, typename Result, typename... Arguments>
  static auto Counted(Result (*)(Arguments...)) {
    return +[](Arguments... arguments) -> Result {
      if (present->handler(++present->writes)) return Call(arguments...);
      errno = present->failure;
      return -1;
    };
  }

  template <auto Call>
  void Intercept(const char* name) {
    files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(Counted<Call>(Call)));
  }

  static inline Disk* present = nullptr;
  sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
  std::function<bool(int)> handler;
  int failure;
};

class InterruptedWrites : public SafetyTest {
 protected:
  InterruptedWrites() {
    script.otherwise = [this](QDialog& dialog) { Agree(dialog); };
  }

  /// Makes pages reach the file before the commit, as they do in a large project.
  void ShrinkCache(int pages) {
    Window().ADOOPC.OPCVars.ExecuteScript("PRAGMA cache_size = " + QString::number(pages));
  }

  /// In its dialog.
  void RenameBranch(const QString& branchKey, const QString& newName) {
    script.Expect<FItemStructEditor>([&](FItemStructEditor&) {
      Type(newName);
      Press(Qt::Key_Return);
    });
    ChooseFromNodeMenu(branchKey, "mnuDeviceHelperItemRename");
  }
};

class FailingDisk : public InterruptedWrites {
 protected:
  /// Lets each write of the action fail in turn, once alone and once with all after it, until it succeeds.
  void FailEachWriteOf(const std::function<void()>& action, int failure = ENOSPC) {
    const QStringList before = Contents();
    for (int attempt = 2; !HasFailure(); ++attempt) {
      const int failing = attempt / 2;
      const bool staysFull = attempt % 2 != 0;
      SCOPED_TRACE(testing::Message() << "write " << failing << (staysFull ? " and all after it" : ""));

      std::optional<qsizetype> toldBefore;
      {
        const Disk disk(
            [&](int write) {
              if (write == failing) toldBefore = messages.size();
              return staysFull ? write < failing : write != failing;
            },
            failure);
        action();
      }
      ExpectUnlockedFile();
      ExpectSoundProject();
      ExpectTrueDisplay();
      EXPECT_EQ(Contents() == before, toldBefore.has_value());
      if (!toldBefore) {
        EXPECT_GT(failing, 1);
        return;
      }
      EXPECT_GT(messages.size(), *toldBefore);
    }
  }
};

TEST_F(FailingDisk, DuringCellEdits) {
  Start();
  ClickNode(ChannelKey(1));
  FailEachWriteOf([this] { Items().Enter(0, "Name", "N.a"); });

  ClickNode(GroupsKey);
  FailEachWriteOf([this] {
    Groups().Enter(1, "Name", "Q");
    Press(Qt::Key_Down);
  });
}

TEST_F(FailingDisk, DuringTheOkOfADialog) {
  Start();
  ClickNode(ChannelKey(1));
  FailEachWriteOf([this] {
    script.Expect<Dialog>([](Dialog& dialog) {
      Type("N.a");
      dialog.accept();
    });
    Items().DoubleClickSelector(0);
  });
}

TEST_F(FailingDisk, DuringADelete) {
  Start();
  ShrinkCache(1);
  FailEachWriteOf([this] { ChooseFromNodeMenu(BranchKey(1, "Boiler1"), "mnuDeviceHelperItemsDelete"); });
  FailEachWriteOf([this] { ChooseFromNodeMenu(MakeGroupKey(2), "mnuGroupDelete"); });
}

// After a fault of the device SQLite rolls the whole transaction back: the items renamed after it must not
// land in the file on their own, apart from those before it. Under the longer name, the last item's name is
// too long, and the items are renamed one by one.
TEST_F(FailingDisk, DuringTheRenameOfABranch) {
  project.AddItem(1, "Boiler1." + QString(247, 'x'));
  Start();
  ShrinkCache(1);
  for (const auto& [branch, newName] : {std::pair("Boiler1", "Kessel"), std::pair("Kessel", "Kesselhaus")}) {
    SCOPED_TRACE(newName);
    FailEachWriteOf([&] { RenameBranch(BranchKey(1, branch), newName); }, EIO);
  }
}

TEST_F(FailingDisk, DuringTheSavingOfTheSettings) {
  Start();
  Stop();
  const QString path = project.Folder() + "/QXEditors.ini";
  const QByteArray settings = ReadFile(path);
  const QStringList files = QDir(project.Folder()).entryList();

  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  for (const rlim_t room : {qsizetype{0}, settings.size() / 2, settings.size() - 1}) {
    Start();
    messages.clear();
    const rlimit limited{room, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    Stop();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(messages.size(), 1) << room;
    EXPECT_EQ(ReadFile(path), settings) << room;
    EXPECT_EQ(QDir(project.Folder()).entryList(), files) << room;
  }
}

using FlakyDisk = RandomUser;

TEST_F(FlakyDisk, NoFailedWritePassesInSilenceDuringRandomUse) {
  Start();
  for (int step = 0; step < 200 && !HasFailure(); ++step) {
    std::optional<qsizetype> toldBefore;
    {
      const int failing = dice.OneIn(2) ? 1 + dice.Below(20) : 0;
      const Disk disk([&](int write) {
        if (write == failing) toldBefore = messages.size();
        return write != failing;
      });
      Act();
    }
    EXPECT_NE(toldBefore, messages.size());
    ExpectSoundProject();
    ExpectTrueDisplay();
  }
}

class KilledProcess : public InterruptedWrites {
 protected:
  KilledProcess() { project.AddItems(2, NumberedNames("Many.Item%1", 1500)); }

  /// Runs the action in a copy of this process, which is killed at a write or else right after the action.
  /// Answers the number of writes that it came to.
  int RunAndKill(const std::function<void()>& action, int fatalWrite = 0) {
    std::array<int, 2> channel{};
    EXPECT_EQ(pipe(channel.data()), 0);
    // The copy has only the thread that makes it, and would wait for what any other held. An earlier test may
    // have left one that is still ending, such as that of a file dialog.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1; },
        10000))
        << "Other threads are running";

    const pid_t copy = fork();
    if (copy == 0) {
      const auto die = [&](int writes) {
        return ::write(channel[1], &writes, sizeof writes) && raise(SIGKILL);
      };
      const Disk disk([&](int write) { return write != fatalWrite || die(write); });
      action();
      die(disk.writes);
    }

    int writes = 0;
    int status = 0;
    close(channel[1]);
    EXPECT_EQ(read(channel[0], &writes, sizeof writes), sizeof writes);
    close(channel[0]);
    waitpid(copy, &status, 0);
    EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status));
    return writes;
  }

  void ExpectWholeOrNotAtAll(const std::function<void()>& action) {
    ShrinkCache(20);
    const QByteArray file = ReadFile(project.Path());
    const QStringList before = Contents();
    const int writes = RunAndKill(action);
    const QStringList after = Contents();
    ASSERT_TRUE(after != before);

    for (int round = 0; round < 6; ++round) {
      Restore(file);
      const int fatalWrite = round == 0 ? writes : 1 + dice.Below(writes);
      SCOPED_TRACE(testing::Message() << "write " << fatalWrite << " of " << writes);
      EXPECT_EQ(RunAndKill(action, fatalWrite), fatalWrite);

      EXPECT_NO_THROW(FilledTree{project.Path()});
      const QStringList contents = Contents();
      EXPECT_TRUE(contents == before || contents == after);
      ExpectSoundProject();
    }
  }

  /// In place, since this process has the file open.
  void Restore(const QByteArray& content) {
    QFile file(project.Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
  }
};

TEST_F(KilledProcess, DuringAPaste) {
  Start();
  ChooseFromNodeMenu(ChannelKey(2), "mnuDeviceHelperItemsCopy");
  ExpectWholeOrNotAtAll([this] { ChooseFromNodeMenu(ChannelKey(1), "mnuDeviceHelperItemsPaste"); });
}

// Renamed, the last item's name is too long, so that the items are renamed one by one.
TEST_F(KilledProcess, DuringTheRenameOfABranch) {
  project.AddItem(2, "Many." + QString(250, 'x'));
  Start();
  ExpectWholeOrNotAtAll([this] { RenameBranch(BranchKey(2, "Many"), "Manifold"); });
}

TEST_F(KilledProcess, DuringAChannelDelete) {
  Start();
  ExpectWholeOrNotAtAll([this] { ChooseFromNodeMenu(ChannelKey(2), "mnuDeviceDelete"); });
}

TEST_F(KilledProcess, DuringAnImport) {
  const QString path = project.Folder() + "/items.csv";
  Recordset items(project.db, "TpdbItems");
  WriteCSVFile(path, OpenRecordset(items));
  ReplaceFile(path, ReadFile(path).replace("Many.", "Other."));
  Start();
  ExpectWholeOrNotAtAll([&] {
    ExpectImport(script, path, ItemScope::Project);
    Commands().Run(OptionCommand::Import);
  });
}

TEST_F(KilledProcess, DuringAnAliasSwitch) {
  project.Execute("UPDATE TpdbItems SET Name = 'Alias.' || Name");
  Start();
  ExpectWholeOrNotAtAll([this] {
    script.Expect<FConfigEditor>([](FConfigEditor& dialog) {
      dialog.chkSwitchView->click();
      dialog.accept();
    });
    ChooseFromMenuBar("mnuOptionOption");
  });
}

TEST_F(KilledProcess, KeepsWhatTheGridsHadCommitted) {
  Start();
  const std::tuple<QString, QString, bool> cases[] = {{ChannelKey(1), "TpdbItems", false},
                                                      {MakeStructureKey(1), "TpdbStructMembers", false},
                                                      {GroupsKey, "TpdbGroups", true},
                                                      {MakeUnitClassKey(1, 0), "TpdbUnits", true}};
  for (const auto& [node, table, writesOnLeaving] : cases) {
    ClickNode(node);
    RunAndKill([this, leaves = writesOnLeaving] {
      GridDriver(Window().FrontGrid()).Enter(0, "Comment", "kept");
      if (leaves) Press(Qt::Key_Down);
    });
    EXPECT_EQ(project.Count(table + " WHERE Comment = 'kept'"), 1) << table;
  }
}

}  // namespace
}  // namespace quorvix

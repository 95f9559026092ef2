#include "host/connect.h"

#include <QMdiArea>

#include "host/editor_session.h"
#include "host/tree_filling.h"
#include "model/node_key.h"
#include "model/tree_nodes.h"
#include "platform/core/numbers.h"
#include "platform/sdk/project_config.h"
#include "platform/ui/event_entry.h"
#include "platform/ui/wait_pointer.h"
#include "services/help.h"
#include "services/icons.h"
#include "services/library_file.h"
#include "services/messages.h"

namespace quorvix {
namespace {

/// Whether the project's settings let the add-in take part.
bool IsAdmitted(const QString& projectName) {
  constexpr int FullLevel = 5;
  const QString level =
      ProjectConfig::OpenProject(projectName)
          .ReadConfigValue("VAZUREditor", "ExternalAuthorizationLevel", QString::number(FullLevel));
  const std::optional<double> number = ParseNumber(level);
  if (!number) throw Error(ErrorCode::TypeMismatch, FilledText(Text::LevelIsNoNumber, {level}));
  return *number == FullLevel;
}

/// Turns the project's name into the path of its file.
bool ReadCurrentProject(QString& project) {
  if (project.isEmpty()) return false;
  try {
    project = ProjectFileOf(project);
    return true;
  } catch (const Error& error) {
    ShowMessageBox(QString::number(error.Number()) + ": " + error.Description(),
                   {.title = "MQXSGlobalEditors: ReadCurrentProject"});
    return false;
  }
}

}  // namespace

Connect::Connect() {
  InitResources();
}

Connect::~Connect() {
  DropSession();
}

void Connect::Initialize(const QString& QX4ProjectName, const QString&, HostTree& QX4AddIn, QObject* QX4Any) {
  if (!QX4Any && !IsAdmitted(QX4ProjectName)) return;

  ProjectFilePath = ProjectName = QX4ProjectName;
  if (!ReadCurrentProject(ProjectFilePath)) return;
  hostTree = &QX4AddIn;
  if (ReportFailure("Connect: InitTreeView", [this] { InitTreeView(); })) InitHelpFile();
}

void Connect::InitTreeView() {
  for (const char* image : {"icoOPCGroup", "icoOPCUnit", "icoOPCEditor", "icoOPCStruct", "icoVarIntern",
                            "icoOPCDevice", ItemBranchIcon}) {
    hostTree->AddTreeImage(image, EditorIcon(image));
  }
  hostTree->AddTreeNode({.text = GetResourceText(Text::FolderItems),
                         .key = RootKey,
                         .count = "0",
                         .imageKey = GetIconKeyFromNodeKey(RootKey),
                         .IsFolder = true,
                         .IsRoot = true});
}

HostTree& Connect::HostTreeObject() {
  if (!hostTree) throw Error(ErrorCode::ObjectGone, GetResourceText(Text::EditorClosedByHost));
  return *hostTree;
}

/// A start that fails leaves nothing behind, so that the next one can begin from the top.
bool Connect::InitEditor(const CInit* earlierSettings) {
  if (session || !hostTree) return session != nullptr;

  Text failedStep = Text::DatabaseNotFound;
  try {
    const WaitPointer wait;
    session = std::make_shared<EditorSession>();
    frmtabgridOPC& window = session->window;
    window.mConnect = this;
    window.m_initializeProjectName = ProjectName;
    window.OpenDatabase(ProjectFilePath);

    failedStep = Text::LoadWindowFailed;
    window.Form_Load(earlierSettings);
    if (QMdiArea* host = hostTree->GetHostWindowHandle()) host->addSubWindow(&window);

    failedStep = Text::TreeViewFailed;
    FillHostTree(window);

    failedStep = Text::GridsFailed;
    window.DefineGrids();

    failedStep = Text::SwitchViewFailed;
    window.ShowNode(RootKey);
    window.Show();
    if (IsRunningAsDll()) session->hook.emplace(window);

    failedStep = Text::VariableDialogNotLoaded;
    hostTree->SelectTreeNode(RootKey);
    hostTree->ActivateTree();
    return true;
  } catch (const Error& error) {
    DropSession();
    ClearRootNode();
    ShowMessageBox(QString("%1 (%2)").arg(error.Description(), QString::number(error.Number())));
    ShowMessageBox(failedStep);
    return false;
  }
}

void Connect::CloseEditor() {
  if (const auto closing = session) {
    closing->window.VerifyAdds();
    ReportFailure({}, [&] { closing->window.SaveSettings(); });
  }
  DropSession();
  CloseAllHelp();
}

void Connect::DropSession() {
  if (!session) return;

  frmtabgridOPC& window = session->window;
  session->hook.reset();
  window.mConnect = nullptr;
  window.CloseDatabase();
  window.hide();
  if (QMdiArea* host = window.mdiArea()) host->removeSubWindow(&window);
  DestroyWhenIdle(std::move(session));
}

void Connect::ClearRootNode() {
  for (const QString& child : hostTree->GetChildTreeNodes(RootKey)) hostTree->RemoveTreeNode(child);
  hostTree->SetTreeNodeProperty(RootKey, NodeProperty::Expanded, "0");
}

void Connect::Terminate() {
  CloseEditor();
  if (hostTree) std::exchange(hostTree, nullptr)->RemoveTreeNode(RootKey);
}

/// The settings are handed on, since without "SaveOnExit" the file lacks the options that were confirmed.
void Connect::ReloadEditor() {
  const auto earlier = session;
  CloseEditor();
  if (!hostTree) return;
  ClearRootNode();
  InitEditor(earlier ? &earlier->window.inits : nullptr);
}

void Connect::RefreshDeviceNode(int channelId) {
  if (!session) return;
  const QString key = RebuildChannelNode(session->window, channelId);
  if (key.isEmpty()) return;

  hostTree->SelectTreeNode(key);
  session->window.ShowNode(key);
}

}  // namespace quorvix

#pragma once

class QWidget;

namespace quorvix {

/// The context numbers of the topics that nodes and whole dialogs lead to.
namespace HelpContext {
inline constexpr int Editor = 80001;
inline constexpr int Browse = 81306;
inline constexpr int Channels = 82000;
inline constexpr int InternalVariables = 82100;
inline constexpr int Groups = 82200;
inline constexpr int UnitClasses = 82300;
inline constexpr int Structures = 82500;
inline constexpr int DefaultMode = 83014;
inline constexpr int SimulationParameters = 83033;
inline constexpr int ItemOptions = 83110;
}  // namespace HelpContext

/// Looks up where the installation keeps the editor's help.
void InitHelpFile();

/// Shows a topic in the host's help viewer; fails if the host has none.
void ShowHelpContext(QWidget* owner, int context);

/// Must be called before the program ends, since it releases the viewer and its window.
void CloseAllHelp();

}  // namespace quorvix

#pragma once

#include "safety/dice.h"
#include "support/editor_test.h"

namespace quorvix {

/// The editor on the sample plant, and what has to be true of both whatever has happened.
class SafetyTest : public SampleEditorTest {
 protected:
  SafetyTest();

  /// Every row of the project, as text.
  QStringList Contents();
  /// No row lacks what it belongs to, and no name or index text is there twice.
  void ExpectSoundProject();
  /// Tree and grid show what the file holds, but for a row that is pending.
  void ExpectTrueDisplay();
  /// Another program could write at this moment.
  void ExpectUnlockedFile();

  /// Notes the text of a message box, and answers any dialog with OK or Yes.
  void Agree(QDialog& dialog);
  /// The keys of all nodes.
  QStringList Nodes();

  Dice dice;
  QStringList messages;
};

}  // namespace quorvix

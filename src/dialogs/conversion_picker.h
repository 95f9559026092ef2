#pragma once

#include <QComboBox>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace quorvix {

struct PredefinedConversion;

/// A box from which the tree of predefined conversions drops down. It shows the one chosen last.
class ConversionPicker : public QComboBox {
 public:
  ConversionPicker();

  void showPopup() override;

  std::function<void(const PredefinedConversion&)> Chosen;
  QTreeWidget* const tvwSelectUnit;

 private:
  void FillConversionTree();
  void Choose(const QTreeWidgetItem* node);
  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget* popup;
  std::map<const QTreeWidgetItem*, const PredefinedConversion*> conversions;
};

}  // namespace quorvix

#pragma once

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <optional>

namespace quorvix {

/// An application that needs no display and does not touch the user's installation.
class OffscreenApplication {
 public:
  OffscreenApplication(int& argc, char** argv) {
    qputenv("QUORVIX_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    application.emplace(argc, argv);
  }

 private:
  const QTemporaryDir home;
  std::optional<QApplication> application;
};

}  // namespace quorvix

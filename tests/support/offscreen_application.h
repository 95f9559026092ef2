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
    // The offscreen platform says this of every window that it shows, which buries what a failing test
    // prints.
    static const QtMessageHandler shown =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
          if (!message.startsWith(QLatin1String("This plugin does not support")))
            shown(type, context, message);
        });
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

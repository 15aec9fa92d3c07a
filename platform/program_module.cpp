// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace vroomtap {

QFunctionPointer ResolveProgramModule(const char* module, const char* entry, QString& problem) {
  const QString name = QStringLiteral("lib%1.so").arg(QLatin1String(module));
  QString reasons;
  // Where the program is installed first: a build tree that is still there may hold an
  // older module.
  const QString installed =
      QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(VROOMTAP_MODULE_DIR_FROM_PROGRAM);
  for (const QString& dir : {installed, QStringLiteral(VROOMTAP_MODULE_BUILT_DIR)}) {
    const QString path = dir + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path)) continue;
    // Never unloaded: what it made may live until the program ends.
    QLibrary library(path);
    if (QFunctionPointer function = library.resolve(entry)) return function;
    reasons += library.errorString() + QLatin1Char(' ');
  }
  problem = reasons.isEmpty() ? name + QStringLiteral(" is not installed") : reasons.trimmed();
  return nullptr;
}

}  // namespace vroomtap

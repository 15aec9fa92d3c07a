#include "platform/program_module.h"

#include <QFileInfo>
#include <QLibrary>

namespace vroomtap {

QFunctionPointer ResolveProgramModule(const char* module, const char* entry, QString& problem) {
  const QString name = QStringLiteral("lib%1.so").arg(QLatin1String(module));
  QString reasons;
  for (const char* dir : {VROOMTAP_MODULE_BUILT_DIR, VROOMTAP_MODULE_INSTALLED_DIR}) {
    const QString path = QString::fromUtf8(dir) + QLatin1Char('/') + name;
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

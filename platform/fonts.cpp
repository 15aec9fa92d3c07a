// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <mutex>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

namespace vroomtap {
namespace {

// Makes the fonts and sets the palettes of widgets. Both public font makers go through MakeFont,
// which has missing font files registered before it builds a font. The palette functions change a
// copy of the widget's palette and set it back, so the roles they do not name keep their colours.
constexpr const char* kFontDir = "/usr/share/fonts/opentype/ipafont-gothic/";

// Fontconfig normally knows the IPA faces already; where it does not (a bare system),
// the files are registered with the application once.
void RegisterFontsOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    const QStringList known = QFontDatabase::families();
    const struct {
      const char* family;
      const char* file;
    } faces[] = {{kPGothicFamily, "ipagp.ttf"}, {kGothicFamily, "ipag.ttf"}};
    for (const auto& face : faces) {
      const QString path = QString::fromLatin1(kFontDir) + QLatin1String(face.file);
      // A family already known is not registered again, and an absent file is passed over, which
      // leaves Qt to substitute another face.
      if (!known.contains(QLatin1String(face.family)) && QFile::exists(path)) {
        QFontDatabase::addApplicationFont(path);
      }
    }
  });
}

QFont MakeFont(const char* family, int pixelSize, bool bold) {
  RegisterFontsOnce();
  QFont font(QString::fromLatin1(family));
  // Qt accepts only pixel sizes above zero, so 0 or less becomes 1.
  font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont PGothicFont(int pixelSize, bool bold) { return MakeFont(kPGothicFamily, pixelSize, bold); }

void KeepBoldTypeBoldWhenScaled() {
  // The largest type Qt draws from its glyph cache, in device pixels; above it, outlines.
  constexpr const char* kCachedTypeLimit = "QT_MAX_CACHED_GLYPH_SIZE";
  // A limit already set in the environment is left as it is.
  if (qGuiApp && qGuiApp->devicePixelRatio() > 1 && !qEnvironmentVariableIsSet(kCachedTypeLimit)) {
    qputenv(kCachedTypeLimit, "1");
  }
}
QFont GothicFont(int pixelSize, bool bold) { return MakeFont(kGothicFamily, pixelSize, bold); }

void SetLettering(QWidget* widget, int pixelSize, QColor colour, QFont::Weight weight) {
  QFont font = PGothicFont(pixelSize);
  font.setWeight(weight);
  widget->setFont(font);
  QPalette palette = widget->palette();
  // Labels draw their text in WindowText and buttons in ButtonText, so setting both serves either
  // kind of control.
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget->setPalette(palette);
}

void SetBackground(QWidget* widget, QColor colour) {
  SetColour(widget, QPalette::Window, colour);
  // Without this a child widget would let its parent's background show through instead of the
  // colour just set.
  widget->setAutoFillBackground(true);
}

void SetColour(QWidget* widget, QPalette::ColorRole role, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace vroomtap

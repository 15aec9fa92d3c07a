// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keyboard: every typing key tinted by the finger that presses it, with a
// legend of the fingers. Two uses: the next-key guide (the key to type lit, a wrong key
// flashed) and the weak-key map (each key coloured by a figure on a scale). Drawn with
// QPainter in logical units, so it scales with its size and stays sharp at high DPI.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <array>

#include "keyboard/key_layout.h"
#include "keyboard/key_map.h"
#include "keyboard/keyboard_guide.h"

namespace vroomtap {

class KeyboardView : public QWidget {
  // A QObject of its own, so that a window's guides are found by their class.
  Q_OBJECT

 public:
  enum class Mode { Guide, Map };

  explicit KeyboardView(QWidget* parent = nullptr);

  // The keyboard drawn, DefaultKeyboardLayout() until told. Another one is drawn whole,
  // with nothing lit or flashed, so the guide's owner lights the next key again; showMap()
  // takes its map's.
  void setKeyboard(KeyboardKind keyboard);
  KeyboardKind keyboard() const { return guide_.Keyboard(); }
  // Each key lettered with its kana of the JIS kana keyboard (for kana input; a key with
  // none, blank), or with what the keyboard types.
  void setKanaLegends(bool on);
  bool kanaLegends() const { return kanaLegends_; }

  // The guide, the mode the view opens in. Each call repaints only the keys (and finger
  // legend entries) whose look changed.
  void showGuide();
  void lightKey(char next);                 // the key that types next; '\0' lights none
  void flashMiss(const TypedKey& pressed);  // for KeyboardGuide::kMissFlashMs
  void clearGuide();
  const KeyboardGuide& guide() const { return guide_; }

  // The weak-key map of these figures, until showGuide().
  void showMap(const KeyMap& map);
  Mode mode() const { return mode_; }
  const KeyMap& map() const { return map_; }

  // Where key (an index into KeyboardLayout(keyboard())) is drawn, in the view's coordinates.
  QRectF keyRect(int key) const;
  // The finger legend's entry for finger (LeftLittle..RightLittle).
  QRectF fingerLegendRect(Finger finger) const;

  // The colours the view uses, for the window's own captions and for tests.
  static QColor FingerColour(Finger finger);   // a key at rest
  static QColor LitColour(Finger finger);      // the key to type next
  static QColor MissColour();                  // a key pressed by mistake
  static QColor ScaleColour(double position);  // the map, 0 good … 1 bad
  static QColor NoFigureColour();              // the map, a key without a figure

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new language: the names are lettered again

 private:
  double viewWidth() const;  // key units: the keyboard's box and the margins
  double unit() const;       // pixels per key unit
  QPointF origin() const;    // where the key box starts
  void updateKeys(const KeyChanges& changes, int litBefore);
  void expireFlash();
  void logLitKey(char next) const;

  // The lettering at the present size. Fitting a text to its box shapes it, too dear for
  // every paint, so it is worked out again only when the size changes.
  struct Lettering {
    double unit = -1;
    std::array<QString, kMostLayoutKeys> legends;
    std::array<QFont, kMostLayoutKeys> legendFonts, litLegendFonts;
    std::array<QString, kFingerCount> names;
    std::array<QFont, kFingerCount> nameFonts, litNameFonts;
  };
  const Lettering& letteringForSize();

  void paintKey(QPainter& p, int key, const Lettering& lettering) const;
  void paintFingerLegend(QPainter& p, const QRegion& region, const Lettering& lettering) const;
  void paintScale(QPainter& p) const;

  KeyboardGuide guide_;
  KeyMap map_;
  Mode mode_ = Mode::Guide;
  QTimer flashTimer_;
  Lettering lettering_;
  bool kanaLegends_ = false;
  bool tickLog_ = false;
  char loggedNext_ = '\0';  // the key the tick log last told lit
};

}  // namespace vroomtap

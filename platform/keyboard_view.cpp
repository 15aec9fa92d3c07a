// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyboard_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/kana_keys.h"
#include "core/text_lookup.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/tick_log.h"

namespace vroomtap {
namespace {

// The view in key units: a margin, the five rows of keys, a gap, the legend strip, a margin.
constexpr double kMargin = 0.2;
constexpr double kLegendGap = 0.25;
constexpr double kLegendHeight = 0.7;
// In key units, with five rows: 0.2 + 5 + 0.25 + 0.7 + 0.2 = 6.35. unit() divides the widget's
// height by this, so anything added to the view's height must be counted here.
constexpr double kViewHeight = kMargin + kLayoutRows + kLegendGap + kLegendHeight + kMargin;
// Measured from the top of the view, margin included. origin() already lies past the margin, so
// code that adds this to it takes kMargin off again.
constexpr double kLegendTop = kMargin + kLayoutRows + kLegendGap;
// Taken off on each side of a key, so two neighbours stand 0.1 unit apart.
constexpr double kKeyInset = 0.05;
constexpr double kPreferredUnit = 36;  // pixels
constexpr double kSmallestUnit = 18;

const QColor kBackground(0xf1, 0xf3, 0xf5);
const QColor kDarkText(0x34, 0x3a, 0x40);
const QColor kLightText(Qt::white);
const QColor kOutline(0x21, 0x25, 0x29);

// clang-format off
constexpr const char* kFingerNames[kFingerCount] = {
    QT_TRANSLATE_NOOP("KeyboardView", "左小指"),     QT_TRANSLATE_NOOP("KeyboardView", "左薬指"),
    QT_TRANSLATE_NOOP("KeyboardView", "左中指"),     QT_TRANSLATE_NOOP("KeyboardView", "左人差し指"),
    QT_TRANSLATE_NOOP("KeyboardView", "右人差し指"), QT_TRANSLATE_NOOP("KeyboardView", "右中指"),
    QT_TRANSLATE_NOOP("KeyboardView", "右薬指"),     QT_TRANSLATE_NOOP("KeyboardView", "右小指"),
};
// clang-format on

// Fingers of one kind share a hue, as the lessons group them (both index fingers are
// one lesson); the left hand's shade is the lighter, so the hands stay apart.
struct FingerHue {
  // left and right are the resting shades and carry dark text; strong marks the key to press and
  // its finger, and carries light text.
  QColor left, right, strong;
};
// clang-format off
const FingerHue kHues[] = {
    {QColor(0xe5, 0xdb, 0xff), QColor(0xd0, 0xbf, 0xff), QColor(0x70, 0x48, 0xe8)},  // little
    {QColor(0xd0, 0xeb, 0xff), QColor(0xa5, 0xd8, 0xff), QColor(0x1c, 0x7e, 0xd6)},  // ring
    {QColor(0xd3, 0xf9, 0xd8), QColor(0xb2, 0xf2, 0xbb), QColor(0x2f, 0x9e, 0x44)},  // middle
    {QColor(0xff, 0xf3, 0xbf), QColor(0xff, 0xe0, 0x66), QColor(0xe6, 0x77, 0x00)},  // index
};
// clang-format on
const FingerHue kThumbHue{QColor(0xe9, 0xec, 0xef), QColor(0xe9, 0xec, 0xef), QColor(0x86, 0x8e, 0x96)};

// Both hands' fingers of a kind give the same entry; the caller picks the shade for the hand.
// Thumb leaves the switch and gets the grey hue.
const FingerHue& HueOf(Finger finger) {
  switch (finger) {
    case Finger::LeftLittle:
    case Finger::RightLittle: return kHues[0];
    case Finger::LeftRing:
    case Finger::RightRing: return kHues[1];
    case Finger::LeftMiddle:
    case Finger::RightMiddle: return kHues[2];
    case Finger::LeftIndex:
    case Finger::RightIndex: return kHues[3];
    case Finger::Thumb: break;
  }
  return kThumbHue;
}

// Relies on the enum numbering the left hand's fingers first, in the order of kFingerNames. For
// Thumb the answer makes no difference, as kThumbHue has one shade for both hands.
bool IsLeft(Finger finger) { return static_cast<int>(finger) < kFingerCount / 2; }

// How one box is painted, in the order the brace initialisers below fill it. The border width is
// in key units so that it grows with the view; DrawBox turns it into pixels.
struct Look {
  QColor fill;
  QColor text;
  QColor border;
  double borderWidth;  // key units
};

// Lettering that fits: the size asked for, smaller when text would not fit width.
QFont FittingFont(const QString& text, double pixelSize, double width, bool bold = false) {
  QFont font = PGothicFont(std::max(6, static_cast<int>(std::lround(pixelSize))), bold);
  const double needed = QFontMetricsF(font).horizontalAdvance(text);
  if (needed > width && needed > 0) {
    // Scales the size by the room over the width needed, rounding down so the text does not
    // outgrow it: 15 px type needing 40 px where 30 are free becomes 11 px. Type stops shrinking
    // at 6 px, so very long text can still be wider than the room.
    font.setPixelSize(std::max(6, static_cast<int>(std::floor(font.pixelSize() * width / needed))));
  }
  return font;
}

// The border is a filled box under the fill: filling costs less than stroking a curve.
void DrawBox(QPainter& p, const QRectF& r, const Look& look, double unit) {
  // At least one pixel, so a thin border survives in a small view: 0.03 of an 18 px unit would be
  // 0.54 px.
  const double border = std::max(1.0, look.borderWidth * unit), radius = 0.12 * unit;
  p.setPen(Qt::NoPen);
  p.setBrush(look.border);
  p.drawRoundedRect(r, radius, radius);
  p.setBrush(look.fill);
  // The inner radius is smaller by the border's width, which keeps the border equally thick round
  // the corners.
  p.drawRoundedRect(r.adjusted(border, border, -border, -border), radius - border, radius - border);
}

void DrawText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, QColor colour) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

// The bare number, as a key has little room; the unit of a time is given once, by ScaleText at the
// ends of the scale.
QString FigureText(double value, KeyMeasure measure) {
  return measure == KeyMeasure::MissRate ? QStringLiteral("%1%").arg(std::lround(value))
                                         : QString::number(std::lround(value));
}

QString ScaleText(double value, KeyMeasure measure) {
  return measure == KeyMeasure::MissRate ? QStringLiteral("%1%").arg(std::lround(value))
                                         : QStringLiteral("%1 ms").arg(std::lround(value));
}

// Blends each channel in a straight line: t = 0 gives a, t = 1 gives b. t is expected within 0 to
// 1, which ScaleColour sees to by clamping.
QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Lit and missed keys get a border more than twice as thick as a plain key's (0.07 against 0.03),
// so they stand out by shape as well as by colour.
Look GuideLook(const KeyCap& k, KeyLook look) {
  switch (look) {
    case KeyLook::Lit: return {KeyboardView::LitColour(k.finger), kLightText, kOutline, 0.07};
    case KeyLook::Missed: return {KeyboardView::MissColour(), kLightText, QColor(0x7a, 0x10, 0x10), 0.07};
    case KeyLook::Plain: break;
  }
  const QColor fill = KeyboardView::FingerColour(k.finger);
  return {fill, kDarkText, fill.darker(140), 0.03};
}

Look MapLook(const std::optional<double>& value, const KeyMap& map) {
  // A key without a figure gets a grey from outside the scale, so it cannot be taken for a good or
  // a bad one. paintScale asks for this same look to explain it.
  if (!value) return {KeyboardView::NoFigureColour(), QColor(0x86, 0x8e, 0x96), QColor(0xad, 0xb5, 0xbd), 0.03};
  const double position = map.Position(*value);
  const QColor fill = KeyboardView::ScaleColour(position);
  // The fill darkens along the scale, so the text turns white past 0.6: at 0.5 the fill is between
  // yellow and orange and the text dark, at 0.7 it is beyond orange and the text white.
  return {fill, position > 0.6 ? kLightText : kDarkText, fill.darker(140), 0.03};
}

// A half-width kana as a key shows it: in full width, the sound marks as themselves.
QString FullWidthKana(char kana) {
  // The two sound marks are taken out before normalization, which would turn them into combining
  // marks that need a kana before them.
  if (kana == '\xDE') return QStringLiteral("゛");
  if (kana == '\xDF') return QStringLiteral("゜");
  return QString::fromStdString(KeyText(kana)).normalized(QString::NormalizationForm_KC);
}

// The kana key's legend: its kana, then its shifted one; empty for a key without kana.
QString KanaLegendAt(KeyPosition position, bool jisKeys) {
  const std::optional<char> kana = KanaByteAt(position, false, jisKeys);
  if (!kana) return {};
  QString legend = FullWidthKana(*kana);
  if (const std::optional<char> shifted = KanaByteAt(position, true, jisKeys); shifted != kana) {
    legend += FullWidthKana(*shifted);
  }
  return legend;
}

}  // namespace

// Whether to log is asked once, here; turning the tick log on later does not reach a view already
// made.
KeyboardView::KeyboardView(QWidget* parent) : QWidget(parent), tickLog_(TickLogOn()) {
  // Every pixel is painted, but not Qt::WA_OpaquePaintEvent: see RoadView.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  flashTimer_.setSingleShot(true);
  // Qt's default coarse timer may be off by some five percent; the precise one keeps the flash
  // close to its time.
  flashTimer_.setTimerType(Qt::PreciseTimer);
  connect(&flashTimer_, &QTimer::timeout, this, [this] { expireFlash(); });
}

QColor KeyboardView::FingerColour(Finger finger) { return IsLeft(finger) ? HueOf(finger).left : HueOf(finger).right; }
QColor KeyboardView::LitColour(Finger finger) { return HueOf(finger).strong; }
QColor KeyboardView::MissColour() { return QColor(0xe0, 0x31, 0x31); }
QColor KeyboardView::NoFigureColour() { return QColor(0xde, 0xe2, 0xe6); }

QColor KeyboardView::ScaleColour(double position) {
  // Pale green for the good end, through yellow and orange, to deep red for the bad.
  static const QColor stops[] = {QColor(0xeb, 0xfb, 0xee), QColor(0xff, 0xe0, 0x66), QColor(0xfd, 0x7e, 0x14),
                                 QColor(0xc9, 0x2a, 0x2a)};
  // Four stops make three stretches: position 0.5 gives t = 1.5, so i = 1 and the colour is
  // halfway from yellow to orange.
  const double t = std::clamp(position, 0.0, 1.0) * 3;
  // At position 1, t is 3 and i would point past the last pair; held at 2, the fraction becomes 1
  // and gives the last stop itself.
  const int i = std::min(2, static_cast<int>(t));
  return Mix(stops[i], stops[i + 1], t - i);
}

// Repaints everything, because updateKeys skips its repaints while the map shows and the guide may
// have changed meanwhile.
void KeyboardView::showGuide() {
  mode_ = Mode::Guide;
  update();
}

void KeyboardView::lightKey(char next) {
  // Read before Light changes it: updateKeys needs the old key to put out its finger in the
  // legend.
  const int before = guide_.LitKey();
  updateKeys(guide_.Light(next), before);
  // One key may want Shift now and not next (ﾂ then ｯ), so a script is told either change.
  if (tickLog_ && (guide_.LitKey() != before || next != loggedNext_)) logLitKey(next);
  loggedNext_ = next;
}

// For scripted typing: where the lit key is, and whether the character needs Shift on it,
// so a script can press the key the typist is shown.
void KeyboardView::logLitKey(char next) const {
  const int lit = guide_.LitKey();
  std::string detail = " " + std::string(KeyboardSettingName(keyboard()));
  // The entry is the keyboard's name followed by "none", or by the key's position and "shift" or
  // "plain".
  if (lit < 0) {
    LogTick("lit-key", detail + " none");
    return;
  }
  const KeyCap& k = KeyboardLayout(keyboard())[lit];
  const std::optional<KanaKeyPress> kana = KanaKeyFor(next, keyboard() == KeyboardKind::Jis);
  // Kana take their Shift from the kana table. Any other character needs Shift when it is not the
  // key's own: on a key whose own character is 'a', 'a' logs plain and 'A' logs shift.
  const bool shift = IsKanaByte(next) ? kana && kana->shift : k.key != next;
  detail += " " + std::to_string(k.position) + (shift ? " shift" : " plain");
  LogTick("lit-key", detail);
}

void KeyboardView::flashMiss(const TypedKey& pressed) {
  updateKeys(guide_.Miss(pressed, TickCountMs()), guide_.LitKey());
  // Starting a running timer begins its time anew, so a second miss during a flash gets the full
  // time. A press that leaves no key flashed does not touch the timer.
  if (guide_.FlashedKey() >= 0) flashTimer_.start(static_cast<int>(KeyboardGuide::kMissFlashMs));
}

void KeyboardView::clearGuide() {
  const int before = guide_.LitKey();
  // Stopped so that no expiry comes for a flash that is being cleared anyway.
  flashTimer_.stop();
  updateKeys(guide_.Clear(), before);
}

void KeyboardView::expireFlash() {
  updateKeys(guide_.Expire(TickCountMs()), guide_.LitKey());
  // A timer may wake a little early; the flash then waits out the rest of its time.
  if (guide_.FlashedKey() >= 0) {
    // With the end at 1000 and the clock at 997 it waits 3 ms. The clock can reach the end between
    // the check and this read, hence the floor of 1 ms.
    flashTimer_.start(static_cast<int>(std::max<std::int64_t>(1, guide_.FlashEndsAt() - TickCountMs())));
  }
}

void KeyboardView::setKeyboard(KeyboardKind keyboard) {
  if (keyboard == guide_.Keyboard()) return;
  // The flashed key is an index into the old layout, so its timer must not outlive the change.
  flashTimer_.stop();
  guide_.SetKeyboard(keyboard);
  lettering_.unit = -1;  // other legends
  update();
}

void KeyboardView::setKanaLegends(bool on) {
  if (on == kanaLegends_) return;
  kanaLegends_ = on;
  // A unit is never negative, so -1 matches no size and the next paint rebuilds the lettering.
  // Without it the old legends would stay, since letteringForSize compares only the unit.
  lettering_.unit = -1;
  update();
}

void KeyboardView::showMap(const KeyMap& map) {
  // The map's figures are indexed by key in its own layout, and painting takes the layout from the
  // guide, so the two must agree before the map is shown.
  setKeyboard(map.keyboard);
  map_ = map;
  mode_ = Mode::Map;
  update();
}

void KeyboardView::updateKeys(const KeyChanges& changes, int litBefore) {
  if (mode_ != Mode::Guide) return;
  // One pixel is added all round for the soft edges of antialiased drawing; paintEvent tests keys
  // against the same enlarged rectangle.
  for (int key : changes) update(keyRect(key).toAlignedRect().adjusted(-1, -1, 1, 1));
  // The legend names the finger of the lit key too.
  const auto layout = KeyboardLayout(keyboard());
  // No key counts as Thumb, which has no box in the legend and is skipped below.
  const auto fingerOf = [&](int key) { return key < 0 ? Finger::Thumb : layout[key].finger; };
  const Finger before = fingerOf(litBefore), now = fingerOf(guide_.LitKey());
  if (before == now) return;
  for (Finger finger : {before, now}) {
    if (finger != Finger::Thumb) update(fingerLegendRect(finger).toAlignedRect().adjusted(-1, -1, 1, 1));
  }
}

double KeyboardView::viewWidth() const { return LayoutWidth(keyboard()) + 2 * kMargin; }

// A wider keyboard in the same view has smaller keys, so the view keeps its size.
double KeyboardView::unit() const { return std::min(width() / viewWidth(), height() / kViewHeight); }

QPointF KeyboardView::origin() const {
  const double u = unit();
  // Where the first row of keys begins. The room left over is halved to centre the view, then the
  // margin added: at 36 px a unit in a height of 300, (300 - 228.6) / 2 + 7.2 = 42.9.
  return {(width() - viewWidth() * u) / 2 + kMargin * u, (height() - kViewHeight * u) / 2 + kMargin * u};
}

QRectF KeyboardView::keyRect(int key) const {
  const KeyCap& k = KeyboardLayout(keyboard())[key];
  const double u = unit();
  const QPointF o = origin();
  // A key one unit wide at x = 0 and row 0, at 36 px a unit, starts 1.8 px in from the origin and
  // is 32.4 px wide.
  return QRectF(o.x() + (k.x + kKeyInset) * u, o.y() + (k.row + kKeyInset) * u, (k.width - 2 * kKeyInset) * u,
                (1 - 2 * kKeyInset) * u);
}

QRectF KeyboardView::fingerLegendRect(Finger finger) const {
  constexpr double kGap = 0.15;
  // Eight boxes and the seven gaps between them fill the layout's width: for 15 units, (15 - 1.05)
  // / 8, about 1.74 each.
  const double chip = (LayoutWidth(keyboard()) - (kFingerCount - 1) * kGap) / kFingerCount;
  const double u = unit();
  const QPointF o = origin();
  // The finger's number is its place in the row, so Thumb must not be passed; the callers leave it
  // out.
  const int i = static_cast<int>(finger);
  return QRectF(o.x() + i * (chip + kGap) * u, o.y() + (kLegendTop - kMargin) * u, chip * u, kLegendHeight * u);
}

QSize KeyboardView::sizeHint() const {
  // Rounded up, so that at the hinted size the unit does not fall below the one asked for.
  return QSize(static_cast<int>(std::ceil(viewWidth() * kPreferredUnit)),
               static_cast<int>(std::ceil(kViewHeight * kPreferredUnit)));
}

QSize KeyboardView::minimumSizeHint() const {
  return QSize(static_cast<int>(std::ceil(viewWidth() * kSmallestUnit)),
               static_cast<int>(std::ceil(kViewHeight * kSmallestUnit)));
}

int KeyboardView::heightForWidth(int width) const {
  // The height at which width and height give the same unit, so no empty band is left: 554 px for
  // a view 15.4 units wide gives 229.
  return static_cast<int>(std::ceil(width * kViewHeight / viewWidth()));
}

const KeyboardView::Lettering& KeyboardView::letteringForSize() {
  const double u = unit();
  // An exact comparison is enough, as an unchanged size and layout work out to the very same
  // number. While it holds, repaints measure none of the lettering kept here.
  if (lettering_.unit == u) return lettering_;
  lettering_.unit = u;
  const auto layout = KeyboardLayout(keyboard());
  for (int key = 0; key < static_cast<int>(layout.size()); ++key) {
    const KeyCap& k = layout[key];
    const std::string text(k.legend);
    // Only the space key's legend is a word to translate; the others show the layout's text as it
    // is.
    QString legend = QString::fromUtf8(k.key == ' ' ? Tr("KeyLayout", text.c_str()) : text.c_str());
    // A key without kana goes blank here rather than keep its Latin legend.
    if (kanaLegends_ && k.key != ' ') legend = KanaLegendAt(k.position, keyboard() == KeyboardKind::Jis);
    const double size = (k.key == ' ' ? 0.3 : 0.42) * u, room = keyRect(key).width() * 0.9;
    lettering_.legends[key] = legend;
    lettering_.legendFonts[key] = FittingFont(legend, size, room);
    // Fitted apart from the plain font, since bold letters can be wider and need a smaller size.
    lettering_.litLegendFonts[key] = FittingFont(legend, size, room, true);
  }
  for (int i = 0; i < kFingerCount; ++i) {
    const QString name = QCoreApplication::translate("KeyboardView", kFingerNames[i]);
    const double room = fingerLegendRect(static_cast<Finger>(i)).width() - 0.16 * u;
    lettering_.names[i] = name;
    lettering_.nameFonts[i] = FittingFont(name, 0.3 * u, room);
    lettering_.litNameFonts[i] = FittingFont(name, 0.3 * u, room, true);
  }
  return lettering_;
}

void KeyboardView::paintEvent(QPaintEvent* event) {
  // Fetched before any drawing, as a resize or a new legend shows itself only as a unit that no
  // longer matches.
  const Lettering& lettering = letteringForSize();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(event->rect(), kBackground);
  const int keys = static_cast<int>(KeyboardLayout(keyboard()).size());
  for (int key = 0; key < keys; ++key) {
    // When the lit key moves, just the old and new keys are drawn again, not the whole keyboard.
    if (event->region().intersects(keyRect(key).toAlignedRect().adjusted(-1, -1, 1, 1))) paintKey(p, key, lettering);
  }
  const double u = unit();
  // Reaches a little above and below the strip, so a box whose border alone needs repainting is
  // not missed.
  const QRect legend(QPointF(0, origin().y() + (kLegendTop - kMargin) * u - 1).toPoint(),
                     QSize(width(), static_cast<int>(std::ceil(kLegendHeight * u)) + 3));
  if (!event->region().intersects(legend)) return;
  if (mode_ == Mode::Guide) {
    paintFingerLegend(p, event->region(), lettering);
  } else {
    paintScale(p);
  }
}

// key indexes the layout, the map's values and the lettering alike, so all three must belong to
// the current keyboard.
void KeyboardView::paintKey(QPainter& p, int key, const Lettering& lettering) const {
  const KeyCap& k = KeyboardLayout(keyboard())[key];
  const QRectF r = keyRect(key);
  const double u = unit();
  const bool map = mode_ == Mode::Map;
  const Look look = map ? MapLook(map_.values[key], map_) : GuideLook(k, guide_.LookOf(key));
  DrawBox(p, r, look, u);

  // True for a missed key as well as the one to press: both take the bold legend.
  const bool lit = !map && guide_.LookOf(key) != KeyLook::Plain;
  // In the map the figure goes under the legend.
  const bool figure = map && map_.values[key] && k.key != ' ';
  const QRectF legendBox = figure ? QRectF(r.left(), r.top(), r.width(), r.height() * 0.56) : r;
  DrawText(p, legendBox, lettering.legends[key], lit ? lettering.litLegendFonts[key] : lettering.legendFonts[key],
           look.text);
  if (figure) {
    const QString text = FigureText(*map_.values[key], map_.measure);
    // Runs from 48 to 86 percent of the key's height. It overlaps the legend's box, but both texts
    // are centred in theirs, and the ridge at 87 percent stays clear below.
    const QRectF box(r.left(), r.top() + r.height() * 0.48, r.width(), r.height() * 0.38);
    // Fitted at each paint, because figures change with the map while the kept lettering follows
    // only size, language and legends.
    DrawText(p, box, text, FittingFont(text, 0.24 * u, r.width() * 0.92), look.text);
  }
  if (k.home) {
    // The ridge the index fingers feel for, under the letter (under the figure in the map).
    const QRectF ridge(r.center().x() - 0.15 * u, r.top() + r.height() * (figure ? 0.87 : 0.8), 0.3 * u,
                       std::max(1.5, 0.06 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(look.text);
    p.drawRoundedRect(ridge, ridge.height() / 2, ridge.height() / 2);
  }
}

void KeyboardView::paintFingerLegend(QPainter& p, const QRegion& region, const Lettering& lettering) const {
  const double u = unit();
  const int lit = guide_.LitKey();
  // With no key lit, or one the thumb presses, this is Thumb, which equals none of the fingers in
  // the loop, so no box lights up.
  const Finger litFinger = lit >= 0 ? KeyboardLayout(keyboard())[lit].finger : Finger::Thumb;
  for (int i = 0; i < kFingerCount; ++i) {
    const auto finger = static_cast<Finger>(i);
    const QRectF r = fingerLegendRect(finger);
    if (!region.intersects(r.toAlignedRect().adjusted(-1, -1, 1, 1))) continue;
    const bool on = finger == litFinger;
    const Look look = on ? Look{LitColour(finger), kLightText, kOutline, 0.05}
                         : Look{FingerColour(finger), kDarkText, FingerColour(finger).darker(140), 0.03};
    DrawBox(p, r, look, u);
    DrawText(p, r, lettering.names[i], on ? lettering.litNameFonts[i] : lettering.nameFonts[i], look.text);
  }
}

void KeyboardView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // Finger names and the space key's legend are kept translated, and a new language leaves the
    // unit unchanged, so they must be dropped by hand.
    lettering_.unit = -1;
    update();
  }
  QWidget::changeEvent(event);
}

void KeyboardView::paintScale(QPainter& p) const {
  const double u = unit();
  const QPointF o = origin();
  const double top = o.y() + (kLegendTop - kMargin) * u, h = kLegendHeight * u;
  // Places a part of the strip by its left edge and width in key units. The parts run from 0 to
  // 13, so a layout must be at least that wide to hold them.
  auto box = [&](double x, double w) { return QRectF(o.x() + x * u, top, w * u, h); };
  const QFont font = PGothicFont(std::max(6, static_cast<int>(std::lround(0.3 * u))));

  const QString title = QString::fromUtf8(MeasureChoiceText(map_.measure));
  p.setFont(PGothicFont(std::max(6, static_cast<int>(std::lround(0.32 * u))), true));
  p.setPen(kDarkText);
  p.drawText(box(0, 2.2), Qt::AlignVCenter | Qt::AlignLeft, title);

  DrawText(p, box(2.2, 1.4), ScaleText(map_.low, map_.measure), font, kDarkText);
  const QRectF bar = box(3.6, 5.8).adjusted(0, 0.15 * u, 0, -0.15 * u);
  QLinearGradient gradient(bar.topLeft(), bar.topRight());
  // The same four points at which ScaleColour has its stops; both blend in straight lines between
  // them, so the bar matches the colours of the keys.
  for (double t : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) gradient.setColorAt(t, ScaleColour(t));
  p.setPen(QPen(QColor(0xad, 0xb5, 0xbd), 1));
  p.setBrush(gradient);
  p.drawRoundedRect(bar, 0.08 * u, 0.08 * u);
  DrawText(p, box(9.4, 1.6), ScaleText(map_.high, map_.measure), font, kDarkText);

  const QRectF none = box(11.1, 1.9).adjusted(0, 0.08 * u, 0, -0.08 * u);
  const Look look = MapLook(std::nullopt, map_);
  DrawBox(p, none, look, u);
  const QString noFigure = QCoreApplication::translate("KeyboardView", "記録なし");
  DrawText(p, none, noFigure, FittingFont(noFigure, 0.28 * u, none.width() - 0.1 * u), look.text);
}

}  // namespace vroomtap

// Draws the on-screen keyboard in its two uses into PNG files for the README:
//   vroomtap-keyboard-shots <guide.png> <map.png>
// The guide shows a lesson item part typed; the map shows a made-up typist's miss
// rates, weak on the little fingers and the top row.

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <string_view>
#include <vector>

#include "keyboard/key_map.h"
#include "platform/keyboard_view.h"

namespace {

constexpr int kWidth = 740;  // the practice window's width

std::vector<vroomtap::KeyTotal> SampleTotals() {
  struct Sample {
    std::string_view keys;
    int missesPer1000;
  } const samples[] = {
      {"asdfghjkl", 20}, {"eiu", 25}, {"rtyo", 45}, {"wnmc", 60}, {"vb,.", 80},
      {"qzp-", 140},     {"x", 110},  {"1234567890", 170},
  };
  std::vector<vroomtap::KeyTotal> totals;
  for (const Sample& s : samples) {
    for (char key : s.keys) {
      vroomtap::KeyTotal t;
      t.key = key;
      t.misses = s.missesPer1000 + (key % 7) * 3;
      t.hits = 1000 - t.misses;
      t.meanMs = 180 + t.misses * 2;
      totals.push_back(t);
    }
  }
  return totals;
}

bool Save(QWidget& view, const char* path) {
  const bool ok = view.grab().toImage().save(QString::fromLocal8Bit(path));
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <guide.png> <map.png>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  vroomtap::KeyboardView view;
  view.resize(kWidth, view.heightForWidth(kWidth));
  view.lightKey('k');
  view.flashMiss('j');
  if (!Save(view, argv[1])) return 1;
  view.showMap(vroomtap::KeyMapOf(SampleTotals(), vroomtap::KeyMeasure::MissRate));
  return Save(view, argv[2]) ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The road view of the practice chase and the game road: it shows the frame its window
// composed and nothing of its own.

#include <QImage>
#include <QWidget>

#include <functional>

namespace vroomtap {

class RoadView : public QWidget {
 public:
  explicit RoadView(QWidget* parent = nullptr);

  void setFrame(const QImage* frame) { frame_ = frame; }
  // Runs first on every paint, so the window can compose a frame when the system asks.
  std::function<void()> onPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* frame_ = nullptr;
};

}  // namespace vroomtap

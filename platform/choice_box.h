// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A combo box that offers a fixed list of the rules' choices, each with its text.

#include <cstddef>

#include <QComboBox>
#include <QString>

namespace vroomtap {

// Fills box with the choices' texts in order and selects chosen.
template <typename Choice, std::size_t N>
void FillChoiceBox(QComboBox* box, const Choice (&choices)[N], const char* (*text)(Choice), const Choice& chosen) {
  for (const Choice& choice : choices) box->addItem(QString::fromUtf8(text(choice)));
  for (std::size_t n = 0; n < N; ++n) {
    if (choices[n] == chosen) box->setCurrentIndex(static_cast<int>(n));
  }
}

}  // namespace vroomtap

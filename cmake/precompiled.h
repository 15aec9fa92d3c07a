// SPDX-License-Identifier: GPL-3.0-or-later
// Precompiled for every target with a few sources (vroomtap_precompile_headers in
// cmake/VroomtapTargets.cmake): the headers most of our sources include, parsed once a
// target instead of once a source. Qt's part only where the target links Qt, so a Qt
// include in a rule still fails the build. A source includes what it uses all the same.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifdef QT_WIDGETS_LIB
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a class member's program reads from the class server and what a teacher publishes
// there: each call connects with the member's connection file and blocks, so it runs on a
// thread of its own (OnClassThread), never the windows' thread. libpq is loaded only when
// the first call needs it.

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "class/class_views.h"

namespace vroomtap {

struct ClassView {
  std::string problem;  // why nothing could be read; empty when it was
  bool teacher = false;
  ClassTable ranking;      // kRankingSql's columns
  ClassTable assignments;  // kAssignmentsSql's
  ClassTable weeks;        // kWeeksSql's: a teacher's only
  ClassTable missedKeys;   // kMissedKeysSql's: a student's are their own
};

ClassView ReadClassView(const std::string& classFile);

// Publishes an own-text set as an assignment for the teacher's classes. Empty when it
// went, else why not (a student's role is refused by the server).
std::string PublishAssignment(const std::string& classFile, const std::string& title, const std::string& setText);

// Writes each assignment that is a valid set name as texts/<title>.tsv under dir, marked
// as an assignment, unless a set of the student's own has that name. The names written.
std::vector<std::string> KeepAssignmentsAsTextSets(const ClassTable& assignments, const std::string& dir = "");

// Runs work on a thread of its own, then done with its answer on the windows' thread,
// unless context is gone by then.
template <typename Work, typename Done>
void OnClassThread(QObject* context, Work work, Done done) {
  QPointer<QObject> guard(context);
  std::thread([guard, work = std::move(work), done = std::move(done)]() mutable {
    auto answer = std::make_shared<decltype(work())>(work());
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;  // the program ended while the server was asked
    QMetaObject::invokeMethod(
        application,
        [guard, done = std::move(done), answer]() mutable {
          if (guard) done(std::move(*answer));
        },
        Qt::QueuedConnection);
  }).detach();
}

}  // namespace vroomtap

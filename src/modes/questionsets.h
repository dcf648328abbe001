// How the study subsystems turn a select of the question bank into the main
// window's question set, and the steps they share around it.
#pragma once

#include "bank/questions.h"
#include "testwindow/studyhost.h"

#include <functional>

namespace modes {

// Runs a select of the question bank on the window's connection; null (and
// the student told) when there is no connection or the select failed.
RecordSetPtr selectQuestions(StudyHost& host, const std::function<RecordSetPtr(bank::Questions&)>& select);

// Makes the selection the question set. Nothing found: the set on screen
// stays and the student is told, or, with emptyMessage, that message is shown
// and the table of contents takes over. False when the set was not replaced.
bool takeSelection(StudyHost& host, RecordSetPtr set, const QString& emptyMessage = QString());
bool loadQuestions(StudyHost& host, const std::function<RecordSetPtr(bank::Questions&)>& select,
                   const QString& emptyMessage = QString());
// The questions of `scope` meeting `filter` as the question set.
bool loadMembers(StudyHost& host, bank::Questions::Filter filter, const bank::Scope& scope,
                 const QString& emptyMessage = QString(),
                 bank::Questions::Order order = bank::Questions::Order::Stored);

}  // namespace modes

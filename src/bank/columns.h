// The columns of the bank's question rows (table Questions, and the copies
// of them a saved session keeps in table Clone), named here once for the
// bank layer: the statements and the question value take them from here.
#pragma once

#include "bank/question.h"

#include <QString>

namespace bank {

namespace columns {
inline const QString kQuestionsTable = QStringLiteral("Questions");
inline const QString kId = QStringLiteral("ID");
inline const QString kQuestion = QStringLiteral("Question");
inline const QString kAnswer = QStringLiteral("Answer");
inline const QString kQnum = QStringLiteral("QNUM");
inline const QString kA = QStringLiteral("A");
inline const QString kB = QStringLiteral("B");
inline const QString kC = QStringLiteral("C");
inline const QString kD = QStringLiteral("D");
inline const QString kChapter = QStringLiteral("Chapter");
inline const QString kPicture = QStringLiteral("Picture");
inline const QString kCall = QStringLiteral("Call");
inline const QString kE = QStringLiteral("E");
inline const QString kWrong = QStringLiteral("X");
inline const QString kMemo = QStringLiteral("Memo");
inline const QString kLevel = QStringLiteral("FF");
inline const QString kElephant = QStringLiteral("Elephant");
inline const QString kSnoop = QStringLiteral("Snoop");
inline const QString kVideo = QStringLiteral("Video");
inline const QString kTeach = QStringLiteral("Teach");
inline const QString kRemember = QStringLiteral("Remember");
inline const QString kAnsweredMark = QStringLiteral("XX");
}  // namespace columns

// Which column holds which field of a Question.
struct QuestionColumn {
    const QString& name;
    QString Question::*field;
};
inline const QuestionColumn kQuestionColumns[] = {
    {columns::kQuestion, &Question::question}, {columns::kAnswer, &Question::answer},
    {columns::kQnum, &Question::qnum},         {columns::kA, &Question::a},
    {columns::kB, &Question::b},               {columns::kC, &Question::c},
    {columns::kD, &Question::d},               {columns::kChapter, &Question::chapter},
    {columns::kPicture, &Question::picture},   {columns::kCall, &Question::call},
    {columns::kE, &Question::e},               {columns::kWrong, &Question::wrong},
    {columns::kMemo, &Question::notes},        {columns::kLevel, &Question::level},
    {columns::kElephant, &Question::elephant}, {columns::kSnoop, &Question::snoop},
    {columns::kVideo, &Question::video},       {columns::kTeach, &Question::teach},
    {columns::kRemember, &Question::remember}, {columns::kAnsweredMark, &Question::answeredMark},
};

}  // namespace bank

#pragma once

#include "learning/question_queue.h"
#include "maths/random_source.h"

namespace mp {

inline const QString homeworkTask = "Homework task";
inline const QString pastHomeworkTasks = "Past homework tasks";
inline const QString homeworkResults = "Homework results";

// The rows of the challenge menu.
QStringList challengeItems(const Session& session);

// The run that a row of the challenge menu starts.
struct Challenge {
    Skills designtestarray;
    Asking cyclethrough = Asking::WeakOnly;
    QString message; // of a predicted paper
};

Challenge challengeFor(const QString& item, const Session& session, const Catalogue& allplc);

// Every skill of the student's tier, shuffled. The run asks the first weak one.
Skills dailyChallengeChoice(const Session& session, const Catalogue& allplc, RandomSource& random);

} // namespace mp
